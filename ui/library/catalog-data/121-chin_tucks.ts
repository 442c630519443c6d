import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chin_tucks',
  areas: ['shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['neck'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'pushups',
  areas: ['chest'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts', 'abs'] },
} satisfies CatalogRecord;

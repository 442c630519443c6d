import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wide_pushups',
  areas: ['chest'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts', 'serratus'] },
} satisfies CatalogRecord;

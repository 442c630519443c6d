import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'pike_pushups',
  areas: ['shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['delts'], extra: ['chest', 'serratus'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'diamond_pushups',
  areas: ['arms'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['triceps'], extra: ['delts'] },
} satisfies CatalogRecord;

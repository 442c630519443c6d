import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chair_dips',
  areas: ['arms'],
  kinds: ['gymnastics'],
  equipment: ['furniture'],
  muscles: { view: 'back', main: ['triceps'], extra: ['delts'] },
} satisfies CatalogRecord;

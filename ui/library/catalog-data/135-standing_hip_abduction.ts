import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_hip_abduction',
  areas: ['glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['abductors', 'glutes'], extra: ['lowerBack'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_hip_extension',
  areas: ['glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['glutes'], extra: ['hamstrings', 'lowerBack'] },
} satisfies CatalogRecord;

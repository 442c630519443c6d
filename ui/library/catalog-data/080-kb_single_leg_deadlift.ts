import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_single_leg_deadlift',
  areas: ['legs', 'glutes'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['hamstrings', 'glutes'], extra: ['lowerBack'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_romanian_deadlift',
  areas: ['legs', 'glutes'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['hamstrings', 'glutes'], extra: ['lowerBack'] },
} satisfies CatalogRecord;

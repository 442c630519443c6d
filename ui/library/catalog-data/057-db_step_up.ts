import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_step_up',
  areas: ['glutes'],
  kinds: ['strength'],
  equipment: ['dumbbells', 'furniture'],
  muscles: { view: 'back', main: ['glutes'], extra: ['hamstrings', 'calves'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_sumo_squat',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['adductors', 'quads'], extra: ['abs'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_goblet_squat',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors', 'abs'] },
} satisfies CatalogRecord;

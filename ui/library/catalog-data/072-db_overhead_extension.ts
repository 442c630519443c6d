import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_overhead_extension',
  areas: ['arms'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['triceps'], extra: ['delts'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_bent_over_row',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['lats'], extra: ['traps', 'delts'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_reverse_fly',
  areas: ['shoulders', 'back'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['delts', 'traps'], extra: ['lats'] },
} satisfies CatalogRecord;

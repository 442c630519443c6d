import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_pullover',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['lats'], extra: ['triceps'] },
} satisfies CatalogRecord;

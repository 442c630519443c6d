import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_floor_fly',
  areas: ['chest'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts'] },
} satisfies CatalogRecord;

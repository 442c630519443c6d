import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_front_raise',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['delts'], extra: ['chest'] },
} satisfies CatalogRecord;

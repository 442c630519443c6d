import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_thruster',
  areas: ['fullbody', 'legs', 'shoulders'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['quads', 'delts'], extra: ['abs'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_lateral_raise',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['delts'], extra: ['traps'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_shoulder_press',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['delts'], extra: ['serratus'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_shoulder_press',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['delts'], extra: ['serratus'] },
} satisfies CatalogRecord;

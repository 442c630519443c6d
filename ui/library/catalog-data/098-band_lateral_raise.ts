import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_lateral_raise',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['delts'], extra: ['traps'] },
} satisfies CatalogRecord;

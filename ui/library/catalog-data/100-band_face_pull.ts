import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_face_pull',
  areas: ['shoulders', 'back'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['delts', 'traps'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_lat_pulldown',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['lats'], extra: ['traps'] },
} satisfies CatalogRecord;

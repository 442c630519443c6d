import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_row',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['lats'], extra: ['traps', 'delts'] },
} satisfies CatalogRecord;

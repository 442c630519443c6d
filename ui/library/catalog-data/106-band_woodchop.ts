import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_woodchop',
  areas: ['core'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['obliques'], extra: ['delts', 'abs'] },
} satisfies CatalogRecord;

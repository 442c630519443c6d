import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_squat',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_triceps_pushdown',
  areas: ['arms'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['triceps'] },
} satisfies CatalogRecord;

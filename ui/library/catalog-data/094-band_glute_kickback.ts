import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_glute_kickback',
  areas: ['glutes'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['glutes'], extra: ['hamstrings'] },
} satisfies CatalogRecord;

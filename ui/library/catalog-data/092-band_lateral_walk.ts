import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_lateral_walk',
  areas: ['glutes'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['abductors', 'glutes'] },
} satisfies CatalogRecord;

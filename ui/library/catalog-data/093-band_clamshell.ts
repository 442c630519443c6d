import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_clamshell',
  areas: ['glutes'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['abductors', 'glutes'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_good_morning',
  areas: ['legs', 'back'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['hamstrings', 'lowerBack'], extra: ['glutes'] },
} satisfies CatalogRecord;

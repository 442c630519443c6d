import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_pull_apart',
  areas: ['shoulders', 'back'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['delts', 'traps'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_chest_press',
  areas: ['chest'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts'] },
} satisfies CatalogRecord;

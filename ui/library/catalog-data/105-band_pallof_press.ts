import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_pallof_press',
  areas: ['core'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['obliques', 'abs'] },
} satisfies CatalogRecord;

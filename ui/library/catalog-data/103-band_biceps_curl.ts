import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_biceps_curl',
  areas: ['arms'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['biceps'], extra: ['forearms'] },
} satisfies CatalogRecord;

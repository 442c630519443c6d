import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_biceps_curl',
  areas: ['arms'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['biceps'], extra: ['forearms'] },
} satisfies CatalogRecord;

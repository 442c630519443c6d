import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_hammer_curl',
  areas: ['arms'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['biceps', 'forearms'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_one_arm_row',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['dumbbells', 'furniture'],
  muscles: { view: 'back', main: ['lats'], extra: ['traps', 'forearms'] },
} satisfies CatalogRecord;

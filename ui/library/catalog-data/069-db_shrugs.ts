import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_shrugs',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['traps'], extra: ['forearms'] },
} satisfies CatalogRecord;

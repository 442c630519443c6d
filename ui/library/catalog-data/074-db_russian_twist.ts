import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_russian_twist',
  areas: ['core'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['obliques'], extra: ['abs'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_lunges',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors'] },
} satisfies CatalogRecord;

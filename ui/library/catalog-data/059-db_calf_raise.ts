import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_calf_raise',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['calves'], extra: ['achilles'] },
} satisfies CatalogRecord;

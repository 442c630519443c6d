import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_windmill',
  areas: ['core'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['obliques'], extra: ['delts', 'hips'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_goblet_squat',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors', 'abs'] },
} satisfies CatalogRecord;

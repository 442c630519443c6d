import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_reverse_lunge',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors'] },
} satisfies CatalogRecord;

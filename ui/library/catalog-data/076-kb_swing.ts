import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_swing',
  areas: ['fullbody', 'glutes', 'legs'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['glutes', 'hamstrings'], extra: ['lowerBack'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_snatch',
  areas: ['fullbody', 'shoulders', 'glutes'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['delts', 'glutes'], extra: ['traps', 'hamstrings'] },
} satisfies CatalogRecord;

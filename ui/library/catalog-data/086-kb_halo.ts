import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_halo',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['delts'], extra: ['traps'] },
} satisfies CatalogRecord;

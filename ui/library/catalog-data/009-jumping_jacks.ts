import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'jumping_jacks',
  areas: ['fullbody', 'legs', 'shoulders'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads', 'delts'], extra: ['shins', 'adductors'] },
} satisfies CatalogRecord;

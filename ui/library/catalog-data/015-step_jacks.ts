import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'step_jacks',
  areas: ['fullbody', 'shoulders', 'legs'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['delts', 'adductors'], extra: ['quads', 'shins'] },
} satisfies CatalogRecord;

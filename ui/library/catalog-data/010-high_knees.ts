import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'high_knees',
  areas: ['fullbody', 'legs', 'core'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads', 'hips'], extra: ['abs', 'shins'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'leg_raises',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs', 'hips'], extra: ['quads'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'mountain_climbers',
  areas: ['fullbody', 'core', 'legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs', 'quads'], extra: ['delts', 'chest'] },
} satisfies CatalogRecord;

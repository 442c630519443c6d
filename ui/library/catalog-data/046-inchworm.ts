import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'inchworm',
  areas: ['fullbody', 'shoulders', 'core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['delts', 'abs'], extra: ['chest'] },
} satisfies CatalogRecord;

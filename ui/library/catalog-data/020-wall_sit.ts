import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wall_sit',
  areas: ['legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'quad_stretch',
  areas: ['legs'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'stretch', main: ['quads'], extra: ['hips'] },
} satisfies CatalogRecord;

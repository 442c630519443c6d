import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'hamstring_stretch',
  areas: ['legs'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'stretch', main: ['hamstrings'], extra: ['calves'] },
} satisfies CatalogRecord;

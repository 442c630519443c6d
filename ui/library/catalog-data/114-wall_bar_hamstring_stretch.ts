import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wall_bar_hamstring_stretch',
  areas: ['legs'],
  kinds: ['stretch'],
  equipment: ['wall_bars'],
  muscles: { view: 'back', type: 'stretch', main: ['hamstrings'], extra: ['calves'] },
} satisfies CatalogRecord;

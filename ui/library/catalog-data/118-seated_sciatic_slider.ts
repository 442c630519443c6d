import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'seated_sciatic_slider',
  areas: ['legs', 'back'],
  kinds: ['warmup', 'stretch'],
  equipment: ['furniture'],
  muscles: { view: 'back', type: 'stretch', main: ['hamstrings'], extra: ['calves', 'glutes'] },
} satisfies CatalogRecord;

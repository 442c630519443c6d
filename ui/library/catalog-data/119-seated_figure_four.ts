import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'seated_figure_four',
  areas: ['glutes'],
  kinds: ['stretch'],
  equipment: ['furniture'],
  muscles: { view: 'back', type: 'stretch', main: ['glutes', 'abductors'], extra: ['lowerBack'] },
} satisfies CatalogRecord;

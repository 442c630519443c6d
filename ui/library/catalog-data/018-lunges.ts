import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'lunges',
  areas: ['glutes', 'legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['glutes', 'hamstrings'], extra: ['calves'] },
} satisfies CatalogRecord;

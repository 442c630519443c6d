import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'fire_hydrants',
  areas: ['glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['abductors', 'glutes'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'desk_bird_dog',
  areas: ['back', 'glutes'],
  kinds: ['gymnastics'],
  equipment: ['furniture'],
  muscles: { view: 'back', main: ['lowerBack', 'glutes'], extra: ['hamstrings', 'delts'] },
} satisfies CatalogRecord;

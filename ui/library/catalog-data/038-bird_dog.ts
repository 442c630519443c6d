import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'bird_dog',
  areas: ['back', 'glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['lowerBack', 'glutes'], extra: ['delts', 'hamstrings'] },
} satisfies CatalogRecord;

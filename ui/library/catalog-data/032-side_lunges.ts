import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'side_lunges',
  areas: ['legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['adductors', 'quads'], extra: ['hips'] },
} satisfies CatalogRecord;

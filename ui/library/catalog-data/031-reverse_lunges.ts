import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'reverse_lunges',
  areas: ['legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors', 'abs'] },
} satisfies CatalogRecord;

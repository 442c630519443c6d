import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'sumo_squats',
  areas: ['legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['adductors', 'quads'], extra: ['abs'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chair_sit_to_stand',
  areas: ['legs', 'glutes'],
  kinds: ['gymnastics'],
  equipment: ['furniture'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors', 'abs'] },
} satisfies CatalogRecord;

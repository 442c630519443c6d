import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'desk_pushups',
  areas: ['chest'],
  kinds: ['gymnastics'],
  equipment: ['furniture'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts', 'serratus'] },
} satisfies CatalogRecord;

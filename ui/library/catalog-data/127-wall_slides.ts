import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wall_slides',
  areas: ['shoulders', 'back'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['traps', 'delts'], extra: ['lats'] },
} satisfies CatalogRecord;

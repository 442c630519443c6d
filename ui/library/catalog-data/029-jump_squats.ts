import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'jump_squats',
  areas: ['legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads'], extra: ['shins', 'abs'] },
} satisfies CatalogRecord;

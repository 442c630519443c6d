import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'reverse_snow_angels',
  areas: ['back', 'shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['traps', 'delts'], extra: ['lowerBack'] },
} satisfies CatalogRecord;

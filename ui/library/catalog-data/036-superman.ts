import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'superman',
  areas: ['back'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['lowerBack'], extra: ['glutes', 'traps'] },
} satisfies CatalogRecord;

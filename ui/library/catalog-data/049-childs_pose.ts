import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'childs_pose',
  areas: ['back'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'stretch', main: ['lats', 'lowerBack'], extra: ['glutes'] },
} satisfies CatalogRecord;

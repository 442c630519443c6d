import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'dead_bug',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs'], extra: ['hips'] },
} satisfies CatalogRecord;

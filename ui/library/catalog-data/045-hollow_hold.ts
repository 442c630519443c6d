import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'hollow_hold',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs'], extra: ['hips', 'quads'] },
} satisfies CatalogRecord;

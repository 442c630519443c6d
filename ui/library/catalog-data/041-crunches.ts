import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'crunches',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs'], extra: ['obliques'] },
} satisfies CatalogRecord;

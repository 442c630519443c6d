import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'bicycle_crunches',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['obliques', 'abs'], extra: ['hips'] },
} satisfies CatalogRecord;

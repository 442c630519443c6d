import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'side_plank',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['obliques'], extra: ['abs', 'delts'] },
} satisfies CatalogRecord;

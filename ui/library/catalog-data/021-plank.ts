import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'plank',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs'], extra: ['obliques', 'delts', 'quads'] },
} satisfies CatalogRecord;

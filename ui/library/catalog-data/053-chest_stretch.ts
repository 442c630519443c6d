import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chest_stretch',
  areas: ['chest'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'stretch', main: ['chest'], extra: ['delts'] },
} satisfies CatalogRecord;

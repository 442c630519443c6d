import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'neck_isometrics',
  areas: ['shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['neck'], extra: ['delts'] },
} satisfies CatalogRecord;

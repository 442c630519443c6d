import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'donkey_kicks',
  areas: ['glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['glutes'], extra: ['hamstrings'] },
} satisfies CatalogRecord;

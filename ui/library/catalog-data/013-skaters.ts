import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'skaters',
  areas: ['fullbody', 'glutes'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['glutes', 'abductors'], extra: ['hamstrings', 'calves'] },
} satisfies CatalogRecord;

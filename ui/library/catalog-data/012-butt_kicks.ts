import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'butt_kicks',
  areas: ['legs'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['hamstrings'], extra: ['calves', 'glutes'] },
} satisfies CatalogRecord;

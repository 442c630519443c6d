import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'single_leg_bridge',
  areas: ['glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['glutes'], extra: ['hamstrings', 'lowerBack'] },
} satisfies CatalogRecord;

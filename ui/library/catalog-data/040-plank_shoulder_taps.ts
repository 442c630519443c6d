import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'plank_shoulder_taps',
  areas: ['core', 'shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs', 'delts'], extra: ['obliques'] },
} satisfies CatalogRecord;

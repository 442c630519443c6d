import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'self_resisted_lateral_raise',
  areas: ['shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['delts'], extra: ['traps'] },
} satisfies CatalogRecord;

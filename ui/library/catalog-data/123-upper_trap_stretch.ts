import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'upper_trap_stretch',
  areas: ['shoulders'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'stretch', main: ['traps'], extra: ['delts'] },
} satisfies CatalogRecord;

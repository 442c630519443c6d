import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'dead_hang',
  areas: ['arms', 'back'],
  kinds: ['gymnastics'],
  equipment: ['pullup_bar'],
  muscles: { view: 'back', main: ['forearms', 'lats'], extra: ['delts'] },
} satisfies CatalogRecord;

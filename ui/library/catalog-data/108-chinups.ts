import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chinups',
  areas: ['arms'],
  kinds: ['gymnastics'],
  equipment: ['pullup_bar'],
  muscles: { view: 'front', main: ['biceps'], extra: ['forearms', 'delts'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'pullups',
  areas: ['back'],
  kinds: ['gymnastics'],
  equipment: ['pullup_bar'],
  muscles: { view: 'back', main: ['lats'], extra: ['delts', 'forearms'] },
} satisfies CatalogRecord;

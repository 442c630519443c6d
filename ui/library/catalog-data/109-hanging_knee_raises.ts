import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'hanging_knee_raises',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['pullup_bar'],
  muscles: { view: 'front', main: ['abs', 'hips'], extra: ['forearms'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wall_bar_leg_raises',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['wall_bars'],
  muscles: { view: 'front', main: ['abs', 'hips'], extra: ['forearms'] },
} satisfies CatalogRecord;

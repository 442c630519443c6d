import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'bar_l_sit',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['dip_bars'],
  muscles: { view: 'front', main: ['abs', 'hips'], extra: ['quads', 'delts'] },
} satisfies CatalogRecord;

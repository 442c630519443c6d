import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'bar_dips',
  areas: ['arms'],
  kinds: ['gymnastics'],
  equipment: ['dip_bars'],
  muscles: { view: 'back', main: ['triceps'], extra: ['delts'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'palm_press_antirotation',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['obliques', 'abs'], extra: ['chest', 'delts'] },
} satisfies CatalogRecord;

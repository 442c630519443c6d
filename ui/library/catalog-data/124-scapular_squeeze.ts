import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'scapular_squeeze',
  areas: ['back', 'shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['traps'], extra: ['delts', 'lats'] },
} satisfies CatalogRecord;

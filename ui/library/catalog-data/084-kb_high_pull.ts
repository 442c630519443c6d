import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_high_pull',
  areas: ['back', 'shoulders'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['traps', 'delts'], extra: ['glutes'] },
} satisfies CatalogRecord;

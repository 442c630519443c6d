import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_row',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['lats'], extra: ['traps'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_farmer_walk',
  areas: ['back', 'arms'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['traps', 'forearms'], extra: ['lowerBack'] },
} satisfies CatalogRecord;

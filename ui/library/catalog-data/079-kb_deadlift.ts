import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_deadlift',
  areas: ['glutes', 'legs'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['glutes', 'hamstrings'], extra: ['lowerBack', 'forearms'] },
} satisfies CatalogRecord;

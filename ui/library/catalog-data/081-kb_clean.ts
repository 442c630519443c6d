import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_clean',
  areas: ['fullbody', 'glutes', 'back'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['glutes', 'traps'], extra: ['hamstrings', 'forearms'] },
} satisfies CatalogRecord;

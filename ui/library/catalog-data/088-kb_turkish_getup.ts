import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_turkish_getup',
  areas: ['fullbody', 'shoulders', 'core'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['delts', 'abs'], extra: ['obliques', 'quads'] },
} satisfies CatalogRecord;

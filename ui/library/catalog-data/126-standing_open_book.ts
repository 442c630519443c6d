import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_open_book',
  areas: ['back'],
  kinds: ['warmup'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'mobility', extra: ['lats', 'traps'], joints: ['spine', 'shoulders'] },
} satisfies CatalogRecord;

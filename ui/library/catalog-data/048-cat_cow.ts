import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'cat_cow',
  areas: ['back'],
  kinds: ['warmup'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'mobility', extra: ['lowerBack'], joints: ['spine'] },
} satisfies CatalogRecord;

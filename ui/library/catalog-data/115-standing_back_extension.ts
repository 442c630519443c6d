import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_back_extension',
  areas: ['back'],
  kinds: ['warmup'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'mobility', extra: ['lowerBack'], joints: ['spine'] },
} satisfies CatalogRecord;

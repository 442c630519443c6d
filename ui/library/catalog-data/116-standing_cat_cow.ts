import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_cat_cow',
  areas: ['back', 'core'],
  kinds: ['warmup'],
  equipment: ['furniture'],
  muscles: { view: 'back', type: 'mobility', extra: ['lowerBack'], joints: ['spine', 'hips'] },
} satisfies CatalogRecord;

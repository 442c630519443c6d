import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'seated_pelvic_tilt',
  areas: ['core', 'back'],
  kinds: ['warmup'],
  equipment: ['furniture'],
  muscles: { view: 'front', type: 'mobility', extra: ['abs', 'hips'], joints: ['hips', 'spine'] },
} satisfies CatalogRecord;

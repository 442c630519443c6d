import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chair_thoracic_extension',
  areas: ['back'],
  kinds: ['warmup', 'stretch'],
  equipment: ['furniture'],
  muscles: { view: 'back', type: 'mobility', extra: ['traps', 'lats'], joints: ['spine'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_press',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['delts'], extra: ['serratus'] },
} satisfies CatalogRecord;

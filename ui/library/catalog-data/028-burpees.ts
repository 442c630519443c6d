import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'burpees',
  areas: ['fullbody', 'legs', 'chest'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads', 'chest'], extra: ['delts', 'abs'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'march_in_place',
  areas: ['core', 'legs'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['hips', 'quads'], extra: ['shins'] },
} satisfies CatalogRecord;

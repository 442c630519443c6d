import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'bear_crawl',
  areas: ['fullbody', 'shoulders', 'legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['delts', 'quads'], extra: ['abs'] },
} satisfies CatalogRecord;

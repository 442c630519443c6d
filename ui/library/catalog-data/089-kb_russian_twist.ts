import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_russian_twist',
  areas: ['core'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['obliques'], extra: ['abs'] },
} satisfies CatalogRecord;

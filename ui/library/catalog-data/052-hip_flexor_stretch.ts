import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'hip_flexor_stretch',
  areas: ['core'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'stretch', main: ['hips'], extra: ['quads'] },
} satisfies CatalogRecord;

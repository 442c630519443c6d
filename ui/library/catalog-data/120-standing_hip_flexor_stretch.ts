import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_hip_flexor_stretch',
  areas: ['core', 'legs'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'stretch', main: ['hips'], extra: ['quads', 'abs'] },
} satisfies CatalogRecord;

import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'self_resisted_shrugs',
  areas: ['shoulders', 'back'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['traps'], extra: ['delts', 'forearms'] },
} satisfies CatalogRecord;

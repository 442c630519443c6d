import type { MuscleSpec } from '../library/muscle-spec';

/** A few specs that together use every layer, both views, the crop rules and all three colours. */
export const FIGURE_FIXTURES: readonly { id: string; muscles: MuscleSpec }[] = [
  { id: 'plain', muscles: { view: 'front' } },
  { id: 'quads', muscles: { view: 'front', main: ['quads'], extra: ['adductors', 'abs'] } },
  { id: 'delts_quads', muscles: { view: 'front', main: ['quads', 'delts'], extra: ['shins', 'adductors'] } },
  { id: 'chest_abs', muscles: { view: 'front', main: ['chest', 'abs'], extra: ['delts', 'serratus'] } },
  { id: 'neck', muscles: { view: 'front', type: 'mobility', extra: ['neck'], joints: ['neck'] } },
  { id: 'wrists', muscles: { view: 'front', type: 'mobility', extra: ['forearms'], joints: ['wrists'] } },
  { id: 'glutes_calves', muscles: { view: 'back', main: ['glutes', 'calves'], extra: ['hamstrings'] } },
  { id: 'spine', muscles: { view: 'back', type: 'mobility', extra: ['lowerBack'], joints: ['spine'] } },
  { id: 'back_stretch', muscles: { view: 'back', type: 'stretch', main: ['lats', 'lowerBack'], extra: ['glutes'] } },
  { id: 'shoulders', muscles: { view: 'back', type: 'mobility', extra: ['delts', 'traps'], joints: ['shoulders'] } },
];

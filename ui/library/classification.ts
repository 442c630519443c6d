/**
 * The three vocabularies that file an exercise. Their order is the order of the filter chips
 * in the catalog browser and of the chips in the exercise editor; labels live under
 * `catalog.areas.<id>`, `catalog.kinds.<id>` and `catalog.equipments.<id>`.
 */

export const BODY_AREAS = ['legs', 'glutes', 'arms', 'shoulders', 'chest', 'back', 'core', 'fullbody'] as const;
export type BodyArea = (typeof BODY_AREAS)[number];

export const EXERCISE_KINDS = ['warmup', 'stretch', 'gymnastics', 'strength'] as const;
export type ExerciseKind = (typeof EXERCISE_KINDS)[number];

export const EQUIPMENT = [
  'none',
  'band',
  'dumbbells',
  'kettlebell',
  'pullup_bar',
  'wall_bars',
  'dip_bars',
  'furniture',
] as const;
export type Equipment = (typeof EQUIPMENT)[number];

const areaSet: ReadonlySet<string> = new Set(BODY_AREAS);
const kindSet: ReadonlySet<string> = new Set(EXERCISE_KINDS);
const equipmentSet: ReadonlySet<string> = new Set(EQUIPMENT);

export const isBodyArea = (value: unknown): value is BodyArea => typeof value === 'string' && areaSet.has(value);
export const isExerciseKind = (value: unknown): value is ExerciseKind =>
  typeof value === 'string' && kindSet.has(value);
export const isEquipment = (value: unknown): value is Equipment => typeof value === 'string' && equipmentSet.has(value);

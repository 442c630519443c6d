/** What the body figure highlights for one exercise. */

export const MUSCLE_IDS = [
  'neck',
  'delts',
  'chest',
  'serratus',
  'abs',
  'obliques',
  'hips',
  'adductors',
  'biceps',
  'forearms',
  'hands',
  'quads',
  'shins',
  'feet',
  'traps',
  'lats',
  'lowerBack',
  'abductors',
  'glutes',
  'triceps',
  'hamstrings',
  'calves',
  'achilles',
] as const;
export type MuscleId = (typeof MUSCLE_IDS)[number];

export const JOINT_IDS = ['neck', 'shoulders', 'elbows', 'wrists', 'spine', 'hips', 'knees', 'ankles'] as const;
export type JointId = (typeof JOINT_IDS)[number];

export type FigureView = 'front' | 'back';
export type MuscleSpecType = 'strength' | 'stretch' | 'mobility';

export interface MuscleSpec {
  view: FigureView;
  /** Absent means strength. */
  type?: MuscleSpecType;
  main?: MuscleId[];
  extra?: MuscleId[];
  joints?: JointId[];
}

/** Muscles the figure can draw on each side; a catalog record names only muscles of its own view. */
export const FRONT_MUSCLES: readonly MuscleId[] = [
  'neck',
  'delts',
  'chest',
  'abs',
  'obliques',
  'hips',
  'biceps',
  'forearms',
  'quads',
  'adductors',
  'serratus',
  'shins',
];
export const BACK_MUSCLES: readonly MuscleId[] = [
  'neck',
  'traps',
  'delts',
  'lats',
  'lowerBack',
  'abductors',
  'glutes',
  'triceps',
  'forearms',
  'hamstrings',
  'calves',
  'achilles',
];

const muscleSet: ReadonlySet<string> = new Set(MUSCLE_IDS);
const jointSet: ReadonlySet<string> = new Set(JOINT_IDS);
const specTypes: ReadonlySet<string> = new Set<MuscleSpecType>(['strength', 'stretch', 'mobility']);

export const isMuscleId = (value: unknown): value is MuscleId => typeof value === 'string' && muscleSet.has(value);
export const isJointId = (value: unknown): value is JointId => typeof value === 'string' && jointSet.has(value);

/** A figure with nothing highlighted, for exercises that have no spec of their own. */
export const plainFigureSpec: MuscleSpec = Object.freeze({ view: 'front' });

function knownIds<T extends string>(raw: unknown, isKnown: (value: unknown) => value is T): T[] | undefined {
  if (!Array.isArray(raw)) return undefined;
  const ids: T[] = [];
  for (const value of raw) if (isKnown(value) && !ids.includes(value)) ids.push(value);
  return ids.length > 0 ? ids : undefined;
}

/**
 * A stored spec as the figure can draw it, or nothing when it has no valid view. Unknown
 * muscle or joint names are dropped rather than rejecting the whole spec, so an entry written
 * by a newer build still shows what this one knows; a list left empty is left out.
 */
export function readMuscleSpec(raw: unknown): MuscleSpec | undefined {
  if (typeof raw !== 'object' || raw === null) return undefined;
  const record = raw as Record<string, unknown>;
  if (record.view !== 'front' && record.view !== 'back') return undefined;
  const spec: MuscleSpec = { view: record.view };
  if (typeof record.type === 'string' && specTypes.has(record.type)) spec.type = record.type as MuscleSpecType;
  const main = knownIds(record.main, isMuscleId);
  if (main) spec.main = main;
  const extra = knownIds(record.extra, isMuscleId);
  if (extra) spec.extra = extra;
  const joints = knownIds(record.joints, isJointId);
  if (joints) spec.joints = joints;
  return spec;
}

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

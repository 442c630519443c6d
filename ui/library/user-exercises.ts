/** Exercises the user wrote or copied from the catalog, as stored and as the program reads them. */
import { isCatalogId } from './catalog';
import type { ExerciseText } from './catalog-types';
import {
  isBodyArea,
  isEquipment,
  isExerciseKind,
  type BodyArea,
  type Equipment,
  type ExerciseKind,
} from './classification';
import { plainFigureSpec, readMuscleSpec, type MuscleSpec } from './muscle-spec';

export interface UserExercise {
  /** `ux_…` */
  id: string;
  areas: BodyArea[];
  kinds: ExerciseKind[];
  equipment: Equipment[];
  muscles: MuscleSpec;
  /** One text in whatever language the user wrote it; never has aliases. */
  text: ExerciseText;
  /** The catalog exercise it was copied from, directly or through an earlier copy. */
  basedOn?: string;
  createdAt: string;
  updatedAt: string;
}

type Loose = Record<string, unknown>;

const isLoose = (value: unknown): value is Loose => typeof value === 'object' && value !== null && !Array.isArray(value);

const trimmed = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');

function lines(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return value.map(trimmed).filter((line) => line !== '');
}

function known<T>(value: unknown, isKnown: (item: unknown) => item is T): T[] {
  if (!Array.isArray(value)) return [];
  const out: T[] = [];
  for (const item of value) if (isKnown(item) && !out.includes(item)) out.push(item);
  return out;
}

function readUserExercise(raw: unknown): UserExercise | undefined {
  if (!isLoose(raw) || !isLoose(raw.text)) return undefined;
  const id = trimmed(raw.id);
  const name = trimmed(raw.text.name);
  // Without an id nothing can link to it, without a name nothing can show it.
  if (id === '' || name === '') return undefined;
  const text = raw.text;
  const exercise: UserExercise = {
    id,
    areas: known(raw.areas, isBodyArea),
    kinds: known(raw.kinds, isExerciseKind),
    equipment: known(raw.equipment, isEquipment),
    muscles: readMuscleSpec(raw.muscles) ?? plainFigureSpec,
    text: {
      name,
      short: trimmed(text.short),
      setup: trimmed(text.setup),
      steps: lines(text.steps),
      breathing: trimmed(text.breathing),
      mistakes: lines(text.mistakes),
    },
    createdAt: trimmed(raw.createdAt),
    updatedAt: trimmed(raw.updatedAt),
  };
  if (isCatalogId(raw.basedOn)) exercise.basedOn = raw.basedOn;
  return exercise;
}

/** The stored list as the program uses it: unusable records left out, a repeated id read once. */
export function readUserExercises(stored: readonly unknown[]): UserExercise[] {
  const list: UserExercise[] = [];
  const ids = new Set<string>();
  for (const raw of stored) {
    const exercise = readUserExercise(raw);
    if (exercise && !ids.has(exercise.id)) {
      ids.add(exercise.id);
      list.push(exercise);
    }
  }
  return list;
}

/** The form an exercise is written in: fixed field order, no aliases, `basedOn` only when set. */
export function toStoredUserExercise(exercise: UserExercise): UserExercise {
  const { name, short, setup, steps, breathing, mistakes } = exercise.text;
  return {
    id: exercise.id,
    areas: exercise.areas,
    kinds: exercise.kinds,
    equipment: exercise.equipment,
    muscles: exercise.muscles,
    text: { name, short, setup, steps, breathing, mistakes },
    ...(exercise.basedOn === undefined ? {} : { basedOn: exercise.basedOn }),
    createdAt: exercise.createdAt,
    updatedAt: exercise.updatedAt,
  };
}

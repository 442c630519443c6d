/**
 * The rules of the exercise editor: where its fields start, which figure it shows, when it may
 * save, and the user exercise it builds. No DOM: the dialog renders these values.
 */
import { exerciseTextFor, type CatalogExercise } from './catalog';
import type { BodyArea, Equipment, ExerciseKind } from './classification';
import type { TextLookup } from './exercise-sets';
import { plainFigureSpec, type MuscleId, type MuscleSpec } from './muscle-spec';
import type { UserExercise } from './user-exercises';

/** What the editor is opened on. */
export type ExerciseSource =
  | { kind: 'catalog'; exercise: CatalogExercise }
  | { kind: 'own'; exercise: UserExercise }
  | { kind: 'new'; prefill?: { name: string; short: string } };

export type EditorMode = 'copy' | 'edit' | 'create';

export const modeOf = (source: ExerciseSource): EditorMode =>
  source.kind === 'catalog' ? 'copy' : source.kind === 'own' ? 'edit' : 'create';

/** How many characters each field takes; texts read from storage are cut to these on save. */
export const TEXT_LIMITS = {
  name: 60,
  short: 240,
  setup: 1000,
  steps: 3000,
  breathing: 500,
  mistakes: 2000,
} as const;

export type TextField = keyof typeof TEXT_LIMITS;
export const TEXT_FIELDS = Object.keys(TEXT_LIMITS) as TextField[];

export type EditorTexts = Record<TextField, string>;

export interface EditorValues {
  texts: EditorTexts;
  areas: BodyArea[];
  kinds: ExerciseKind[];
  equipment: Equipment[];
}

/** The record the fields start from: the catalog record in the UI language, the own exercise, or none. */
interface Base {
  areas: readonly BodyArea[];
  kinds: readonly ExerciseKind[];
  equipment: readonly Equipment[];
  muscles: MuscleSpec;
  text: { name: string; short: string; setup: string; steps: readonly string[]; breathing: string; mistakes: readonly string[] };
}

function baseOf(source: ExerciseSource, language: string): Base | undefined {
  if (source.kind === 'catalog') return { ...source.exercise, text: exerciseTextFor(source.exercise, language) };
  if (source.kind === 'own') return source.exercise;
  return undefined;
}

export function initialValues(source: ExerciseSource, language: string): EditorValues {
  const base = baseOf(source, language);
  if (!base) {
    const empty: EditorTexts = { name: '', short: '', setup: '', steps: '', breathing: '', mistakes: '' };
    if (source.kind === 'new' && source.prefill) {
      empty.name = source.prefill.name;
      empty.short = source.prefill.short;
    }
    return { texts: empty, areas: [], kinds: [], equipment: [] };
  }
  const { text } = base;
  return {
    texts: {
      name: text.name,
      short: text.short,
      setup: text.setup,
      steps: text.steps.join('\n'),
      breathing: text.breathing,
      mistakes: text.mistakes.join('\n'),
    },
    areas: [...base.areas],
    kinds: [...base.kinds],
    equipment: [...base.equipment],
  };
}

/** Muscles of the figure's two sides that each body area lights up. */
export const areaMuscles: Record<BodyArea, { front: readonly MuscleId[]; back: readonly MuscleId[] }> = {
  legs: { front: ['quads', 'adductors'], back: ['hamstrings', 'calves'] },
  glutes: { front: [], back: ['glutes', 'abductors'] },
  arms: { front: ['biceps', 'forearms'], back: ['triceps'] },
  shoulders: { front: ['delts', 'neck'], back: ['delts', 'traps'] },
  chest: { front: ['chest'], back: [] },
  back: { front: [], back: ['lats', 'lowerBack', 'traps'] },
  core: { front: ['abs', 'obliques'], back: [] },
  fullbody: { front: ['quads', 'delts', 'abs', 'chest'], back: [] },
};

/** A figure for an exercise that has no catalog spec to keep: the ticked areas lit on the side that has more of them. */
export function deriveMuscleSpec(areas: readonly BodyArea[], kinds: readonly ExerciseKind[]): MuscleSpec {
  if (areas.length === 0) return plainFigureSpec;
  const front: MuscleId[] = [];
  const back: MuscleId[] = [];
  for (const area of areas) {
    for (const id of areaMuscles[area].front) if (!front.includes(id)) front.push(id);
    for (const id of areaMuscles[area].back) if (!back.includes(id)) back.push(id);
  }
  const view = back.length > front.length ? 'back' : 'front';
  const stretch = kinds.includes('stretch') && !kinds.includes('gymnastics') && !kinds.includes('strength');
  return { view, type: stretch ? 'stretch' : 'strength', main: view === 'back' ? back : front };
}

const sameSet = <T>(a: readonly T[], b: readonly T[]): boolean =>
  a.length === b.length && a.every((value) => b.includes(value));

export const keepsCatalogFigure = (source: ExerciseSource): boolean =>
  source.kind === 'catalog' || (source.kind === 'own' && source.exercise.basedOn !== undefined);

/** The figure shown in the head and saved with the exercise. */
export function specFor(source: ExerciseSource, initial: EditorValues, current: EditorValues): MuscleSpec {
  if (source.kind !== 'new' && keepsCatalogFigure(source) && sameSet(current.areas, initial.areas)) {
    return source.exercise.muscles;
  }
  return deriveMuscleSpec(current.areas, current.kinds);
}

export function isChanged(initial: EditorValues, current: EditorValues): boolean {
  return (
    TEXT_FIELDS.some((field) => initial.texts[field].trim() !== current.texts[field].trim()) ||
    !sameSet(initial.areas, current.areas) ||
    !sameSet(initial.kinds, current.kinds) ||
    !sameSet(initial.equipment, current.equipment)
  );
}

/** Catalog copies and new exercises may be saved unchanged; an own exercise only once something changed. */
export function canSave(source: ExerciseSource, initial: EditorValues, current: EditorValues): boolean {
  if (current.texts.name.trim() === '') return false;
  return source.kind !== 'own' || isChanged(initial, current);
}

/** Ticks a value that is not ticked (at the end of the list), unticks one that is. */
export function toggled<T>(list: readonly T[], value: T): T[] {
  return list.includes(value) ? list.filter((item) => item !== value) : [...list, value];
}

const cut = (text: string, field: TextField): string => text.trim().slice(0, TEXT_LIMITS[field]).trim();

function lines(text: string, field: TextField): string[] {
  return text
    .slice(0, TEXT_LIMITS[field])
    .split(/\r\n|\r|\n/)
    .map((line) => line.trim())
    .filter((line) => line !== '');
}

export interface RecordOptions {
  id: string;
  /** Trimmed already; a copy's name may run past the typed limit. */
  name: string;
  /** Kept from the stored exercise when it is changed in place; now otherwise. */
  createdAt?: string;
  /** ISO-8601 UTC with milliseconds. */
  now: string;
}

export function buildUserExercise(
  source: ExerciseSource,
  initial: EditorValues,
  current: EditorValues,
  { id, name, createdAt, now }: RecordOptions,
): UserExercise {
  const { texts } = current;
  const basedOn =
    source.kind === 'catalog' ? source.exercise.id : source.kind === 'own' ? source.exercise.basedOn : undefined;
  const record: UserExercise = {
    id,
    areas: [...current.areas],
    kinds: [...current.kinds],
    equipment: [...current.equipment],
    muscles: specFor(source, initial, current),
    text: {
      name,
      short: cut(texts.short, 'short'),
      setup: cut(texts.setup, 'setup'),
      steps: lines(texts.steps, 'steps'),
      breathing: cut(texts.breathing, 'breathing'),
      mistakes: lines(texts.mistakes, 'mistakes'),
    },
    createdAt: createdAt ?? now,
    updatedAt: now,
  };
  if (basedOn !== undefined) record.basedOn = basedOn;
  return record;
}

/** The name "Make a copy" gives: the copy name when the name was left as it was. */
export function copyName(initial: EditorValues, current: EditorValues, t: TextLookup): string {
  const name = current.texts.name.trim();
  return name === initial.texts.name.trim() ? t('customSets.copyName', { name }) : name;
}

/**
 * Exercise sets: the six built-in ones, the user's custom ones as they are stored, and how the
 * active set resolves into the ordered exercises the break cycle walks through.
 */
import { catalogMuscles, findCatalogExerciseByName, isCatalogId, legacyIconMuscles } from './catalog';
import { plainFigureSpec, readMuscleSpec, type MuscleSpec } from './muscle-spec';
import type { UserExercise } from './user-exercises';
import { linkedEntryWords } from './linked-entry-words';

export const SET_COLORS = [
  { name: 'red', hex: '#d93f4a' },
  { name: 'coral', hex: '#f0605d' },
  { name: 'orange', hex: '#f5862f' },
  { name: 'yellow', hex: '#e9b52a' },
  { name: 'lime', hex: '#8cc63f' },
  { name: 'green', hex: '#3bb27b' },
  { name: 'teal', hex: '#1f9e8c' },
  { name: 'sky', hex: '#3fb3e6' },
  { name: 'blue', hex: '#4a86e0' },
  { name: 'violet', hex: '#8b7cf6' },
  { name: 'pink', hex: '#e2669f' },
  { name: 'graphite', hex: '#5b6670' },
] as const;
export type SetColor = (typeof SET_COLORS)[number]['name'];
export const DEFAULT_SET_COLOR: SetColor = 'orange';

const colorNames: ReadonlySet<string> = new Set(SET_COLORS.map((color) => color.name));
export const isSetColor = (value: unknown): value is SetColor => typeof value === 'string' && colorNames.has(value);

export const BUILT_IN_SET_IDS = ['warmup', 'weightloss', 'strength', 'back_day', 'back_strength_day', 'neck_day'] as const;
export type BuiltInSetId = (typeof BUILT_IN_SET_IDS)[number];
export const DEFAULT_SET_ID: BuiltInSetId = 'warmup';

export interface BuiltInSet {
  id: BuiltInSetId;
  color: SetColor;
  perBreak: number;
  /** Catalog ids in order. The label is the text `groups.<id>`. */
  exercises: readonly string[];
}

export const BUILT_IN_SETS: readonly BuiltInSet[] = [
  {
    id: 'warmup',
    color: 'green',
    perBreak: 1,
    exercises: [
      'neck_rolls', 'shoulder_rolls', 'standing_stretch', 'torso_twists',
      'wrist_circles', 'side_bends', 'calf_raises', 'hip_circles',
    ],
  },
  {
    id: 'weightloss',
    color: 'pink',
    perBreak: 1,
    exercises: [
      'jumping_jacks', 'high_knees', 'squats', 'butt_kicks',
      'skaters', 'march_in_place', 'step_jacks', 'mountain_climbers',
    ],
  },
  {
    id: 'strength',
    color: 'orange',
    perBreak: 1,
    exercises: ['squats', 'desk_pushups', 'lunges', 'chair_dips', 'wall_sit', 'plank', 'glute_bridge', 'calf_raises'],
  },
  {
    id: 'back_day',
    color: 'teal',
    perBreak: 3,
    exercises: [
      'standing_back_extension', 'shoulder_rolls', 'march_in_place', 'standing_cat_cow',
      'standing_hip_flexor_stretch', 'chin_tucks', 'seated_sciatic_slider', 'standing_open_book',
      'calf_raises', 'hamstring_stretch', 'chair_thoracic_extension', 'hip_circles',
      'seated_figure_four', 'scapular_squeeze', 'side_bends', 'quad_stretch',
      'neck_rolls', 'torso_twists', 'chest_stretch', 'standing_stretch',
      'wrist_circles', 'seated_pelvic_tilt', 'wall_slides', 'standing_hip_extension',
    ],
  },
  {
    id: 'back_strength_day',
    color: 'coral',
    perBreak: 3,
    exercises: [
      'standing_back_extension', 'desk_bird_dog', 'shoulder_rolls', 'standing_hip_flexor_stretch',
      'chair_sit_to_stand', 'chin_tucks', 'seated_sciatic_slider', 'wall_side_plank',
      'standing_open_book', 'standing_cat_cow', 'standing_hip_extension', 'scapular_squeeze',
      'hamstring_stretch', 'standing_hip_abduction', 'chair_thoracic_extension', 'seated_figure_four',
      'palm_press_antirotation', 'calf_raises', 'chest_stretch', 'desk_pushups',
      'side_bends', 'seated_pelvic_tilt', 'reverse_lunges', 'neck_rolls',
    ],
  },
  {
    id: 'neck_day',
    color: 'sky',
    perBreak: 3,
    exercises: [
      'chin_tucks', 'shoulder_rolls', 'scapular_squeeze', 'self_resisted_lateral_raise',
      'chair_thoracic_extension', 'neck_rolls', 'wall_slides', 'chest_stretch',
      'neck_isometrics', 'self_resisted_shrugs', 'standing_open_book', 'standing_stretch',
      'desk_pushups', 'wrist_circles', 'side_bends', 'upper_trap_stretch',
      'calf_raises', 'march_in_place',
    ],
  },
];

const builtInById = new Map<string, BuiltInSet>(BUILT_IN_SETS.map((set) => [set.id, set]));

export function isBuiltInSet(id: string): id is BuiltInSetId {
  return builtInById.has(id);
}

export function builtInSet(id: string): BuiltInSet | undefined {
  return builtInById.get(id);
}

const warmup = builtInById.get(DEFAULT_SET_ID)!;

export interface SetEntry {
  /** `ex_…`; the log and the current-exercise marker key the entry by it. */
  id: string;
  name: string;
  description: string;
  muscles?: MuscleSpec;
  catalogId?: string;
  userExerciseId?: string;
  /** Older entries carry an emoji instead of `muscles`; read, never written. */
  icon?: string;
}

export interface CustomSet {
  id: string;
  name: string;
  description: string;
  color: SetColor;
  perBreak: number;
  exercises: SetEntry[];
  createdAt: string;
  updatedAt: string;
}

/** One exercise of the active set as the main screen and the log use it. */
export interface PlannedExercise {
  id: string;
  catalogId?: string;
  userExerciseId?: string;
  name: string;
  description: string;
  muscles: MuscleSpec;
}

/** The current UI texts: a key, with placeholder values, to its text. */
export type TextLookup = (key: string, values?: Record<string, string | number>) => string;

export type IdPrefix = 'set' | 'ex' | 'ux';

interface RandomSource {
  randomUUID?: () => string;
}

export function makeId(prefix: IdPrefix | string): string {
  const crypto = (globalThis as { crypto?: RandomSource }).crypto;
  if (typeof crypto?.randomUUID === 'function') return `${prefix}_${crypto.randomUUID()}`;
  return `${prefix}_${Date.now().toString(36)}${Math.random().toString(36).slice(2)}`;
}

/**
 * The colour of a set record in any of its stored forms: `color`, or `badge.color` when
 * `color` is absent; anything else outside the palette, `null` included, gives the default.
 */
export function setColorOf(record: { color?: unknown; badge?: unknown }): SetColor {
  let value: unknown = record.color;
  // Only a record without the field is of the older form; a present colour, even null, is its own.
  if (value === undefined) {
    const badge = record.badge;
    value = typeof badge === 'object' && badge !== null ? (badge as { color?: unknown }).color : undefined;
  }
  return isSetColor(value) ? value : DEFAULT_SET_COLOR;
}

function findCustomSet(id: string, customSets: readonly CustomSet[]): CustomSet | undefined {
  return isBuiltInSet(id) ? undefined : customSets.find((set) => set.id === id);
}

/** The id the set picker shows as chosen: the stored one, or the default when it names no set. */
export function activeSetId(group: string, customSets: readonly CustomSet[]): string {
  return isBuiltInSet(group) || findCustomSet(group, customSets) ? group : DEFAULT_SET_ID;
}

export function setEntryIds(setId: string, customSets: readonly CustomSet[]): string[] {
  const builtIn = builtInById.get(setId);
  if (builtIn) return [...builtIn.exercises];
  const custom = findCustomSet(setId, customSets);
  return custom ? custom.exercises.map((entry) => entry.id) : [...warmup.exercises];
}

export function setPerBreak(setId: string, customSets: readonly CustomSet[]): number {
  const builtIn = builtInById.get(setId);
  if (builtIn) return builtIn.perBreak;
  return findCustomSet(setId, customSets)?.perBreak ?? 1;
}

/** How many exercises one break takes: the set's count, but never more than it has. */
export function exercisesPerBreak(perBreak: number, exerciseCount: number): number {
  return Math.max(1, Math.min(perBreak, exerciseCount));
}

/** The label of a set: a built-in set's text, a custom set's own name. */
export function setLabel(setId: string, customSets: readonly CustomSet[], t: TextLookup): string {
  const custom = findCustomSet(setId, customSets);
  return custom ? custom.name : t(`groups.${activeSetId(setId, customSets)}`);
}

function plannedFromCatalog(catalogId: string, t: TextLookup): PlannedExercise {
  return {
    id: catalogId,
    catalogId,
    name: t(`exercises.${catalogId}.name`),
    description: t(`exercises.${catalogId}.description`),
    muscles: catalogMuscles(catalogId) ?? plainFigureSpec,
  };
}

function plannedFromEntry(
  entry: SetEntry,
  userExercises: ReadonlyMap<string, UserExercise>,
  t: TextLookup,
): PlannedExercise {
  const own = entry.userExerciseId === undefined ? undefined : userExercises.get(entry.userExerciseId);
  if (own) {
    return {
      id: entry.id,
      userExerciseId: own.id,
      name: own.text.name,
      description: own.text.short,
      muscles: own.muscles,
    };
  }
  const catalogId =
    entry.catalogId ?? (isCatalogId(entry.id) ? entry.id : findCatalogExerciseByName(entry.name)?.id);
  const planned: PlannedExercise = {
    id: entry.id,
    ...linkedEntryWords(entry, catalogId, t),
    // A name match links the entry to the catalog, but its figure stays the entry's own.
    muscles: entry.muscles ?? legacyIconMuscles(entry.icon) ?? plainFigureSpec,
  };
  if (catalogId !== undefined) planned.catalogId = catalogId;
  return planned;
}

/** The exercises of the active set, in order. `customSets` are as `readCustomSets` gives them. */
export function resolveActiveSet(
  setId: string,
  customSets: readonly CustomSet[],
  userExercises: readonly UserExercise[],
  t: TextLookup,
): PlannedExercise[] {
  const custom = findCustomSet(setId, customSets);
  if (custom) {
    const byId = new Map(userExercises.map((exercise) => [exercise.id, exercise]));
    return custom.exercises.map((entry) => plannedFromEntry(entry, byId, t));
  }
  return (builtInById.get(setId) ?? warmup).exercises.map((id) => plannedFromCatalog(id, t));
}

/**
 * The record the set editor opens with when copying a set: the source's content under a new
 * name, every entry with a fresh id (so none counts as done today), and no id of its own
 * until it is saved.
 */
export function copyOfSet(
  sourceId: string,
  customSets: readonly CustomSet[],
  t: TextLookup,
  now: number,
  newId: (prefix: IdPrefix) => string = makeId,
): CustomSet {
  const custom = findCustomSet(sourceId, customSets);
  let source: Omit<CustomSet, 'id' | 'createdAt' | 'updatedAt'>;
  if (custom) {
    source = custom;
  } else {
    const builtIn = builtInById.get(sourceId) ?? warmup;
    source = {
      name: t(`groups.${builtIn.id}`),
      description: '',
      color: builtIn.color,
      perBreak: builtIn.perBreak,
      exercises: builtIn.exercises.map((id) => {
        const entry: SetEntry = {
          id,
          name: t(`exercises.${id}.name`),
          description: t(`exercises.${id}.description`),
          catalogId: id,
        };
        const muscles = catalogMuscles(id);
        if (muscles) entry.muscles = muscles;
        return entry;
      }),
    };
  }
  const stamp = new Date(now).toISOString();
  return {
    id: '',
    name: t('customSets.copyName', { name: source.name }),
    description: source.description,
    color: source.color,
    perBreak: source.perBreak,
    exercises: source.exercises.map((entry) => ({ ...entry, id: newId('ex') })),
    createdAt: stamp,
    updatedAt: stamp,
  };
}

// Reading what is stored. Records that break the invariants are read as far as they can be
// shown and skipped where they cannot; storage itself keeps them as they are.

type Loose = Record<string, unknown>;

const isLoose = (value: unknown): value is Loose => typeof value === 'object' && value !== null && !Array.isArray(value);

const nonBlank = (value: unknown): string | undefined =>
  typeof value === 'string' && value.trim() !== '' ? value.trim() : undefined;

const textOr = (value: unknown, fallback: string): string => (typeof value === 'string' ? value.trim() : fallback);

function readPerBreak(value: unknown): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return 1;
  return Math.min(4, Math.max(1, Math.round(value)));
}

function readEntry(raw: unknown): SetEntry | undefined {
  if (!isLoose(raw)) return undefined;
  const id = nonBlank(raw.id);
  const name = nonBlank(raw.name);
  // Without an id the log cannot track the entry, without a name it cannot be shown.
  if (id === undefined || name === undefined) return undefined;
  const entry: SetEntry = { id, name, description: textOr(raw.description, '') };
  const muscles = readMuscleSpec(raw.muscles);
  if (muscles) entry.muscles = muscles;
  if (isCatalogId(raw.catalogId)) entry.catalogId = raw.catalogId;
  const userExerciseId = nonBlank(raw.userExerciseId);
  if (userExerciseId !== undefined) entry.userExerciseId = userExerciseId;
  if (typeof raw.icon === 'string') entry.icon = raw.icon;
  return entry;
}

function readSet(raw: unknown): CustomSet | undefined {
  if (!isLoose(raw)) return undefined;
  const id = nonBlank(raw.id);
  if (id === undefined || isBuiltInSet(id)) return undefined;
  const exercises: SetEntry[] = [];
  const entryIds = new Set<string>();
  for (const item of Array.isArray(raw.exercises) ? raw.exercises : []) {
    const entry = readEntry(item);
    if (entry && !entryIds.has(entry.id)) {
      entryIds.add(entry.id);
      exercises.push(entry);
    }
  }
  // A set with nothing to run would leave the break cycle without an exercise.
  if (exercises.length === 0) return undefined;
  return {
    id,
    // A set must be listed by something; its id is better than a blank row.
    name: nonBlank(raw.name) ?? id,
    description: textOr(raw.description, ''),
    color: setColorOf(raw),
    perBreak: readPerBreak(raw.perBreak),
    exercises,
    createdAt: textOr(raw.createdAt, ''),
    updatedAt: textOr(raw.updatedAt, ''),
  };
}

/**
 * The stored custom sets as the program uses them: older forms read (`badge`, no
 * `perBreak`, no `description`), broken entries and sets left out, a repeated id read once.
 */
export function readCustomSets(stored: readonly unknown[]): CustomSet[] {
  const sets: CustomSet[] = [];
  const ids = new Set<string>();
  for (const raw of stored) {
    const set = readSet(raw);
    if (set && !ids.has(set.id)) {
      ids.add(set.id);
      sets.push(set);
    }
  }
  return sets;
}

/** The form a set is written in: fixed field order, optional fields left out, no `icon`. */
export function toStoredSet(set: CustomSet): CustomSet {
  return {
    id: set.id,
    name: set.name,
    description: set.description,
    color: set.color,
    perBreak: set.perBreak,
    exercises: set.exercises.map((entry) => {
      const stored: SetEntry = { id: entry.id, name: entry.name, description: entry.description };
      const muscles = entry.muscles ?? legacyIconMuscles(entry.icon);
      if (muscles) stored.muscles = muscles;
      if (entry.catalogId !== undefined) stored.catalogId = entry.catalogId;
      if (entry.userExerciseId !== undefined) stored.userExerciseId = entry.userExerciseId;
      return stored;
    }),
    createdAt: set.createdAt,
    updatedAt: set.updatedAt,
  };
}

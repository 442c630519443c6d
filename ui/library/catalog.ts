import { catalogRecords } from './catalog-data';
import type { CatalogExercise, CatalogLanguage, CatalogText, ExerciseText } from './catalog-types';
import { plainFigureSpec, type MuscleSpec } from './muscle-spec';

export type { CatalogExercise, CatalogLanguage, CatalogRecord, CatalogText, ExerciseText } from './catalog-types';
export { CATALOG_LANGUAGES } from './catalog-types';
export { plainFigureSpec };

/** Every catalog exercise, in catalog order. */
export const catalogExercises: readonly CatalogExercise[] = catalogRecords;

const byId = new Map<string, CatalogExercise>(catalogExercises.map((exercise) => [exercise.id, exercise]));
const musclesById = new Map<string, MuscleSpec>(catalogExercises.map((exercise) => [exercise.id, exercise.muscles]));

export function catalogExercise(id: string): CatalogExercise | undefined {
  return byId.get(id);
}

export function isCatalogId(id: unknown): id is string {
  return typeof id === 'string' && byId.has(id);
}

export function catalogMuscles(id: string): MuscleSpec | undefined {
  return musclesById.get(id);
}

/** The words a text answers to in search: its name, then its aliases. */
export function namesOf(text: ExerciseText): string[] {
  return text.aliases ? [text.name, ...text.aliases] : [text.name];
}

let nameIndex: Map<string, string> | undefined;

/** Lower-cased name or alias of any language → id of the first record that has it. */
function buildNameIndex(): Map<string, string> {
  const index = new Map<string, string>();
  for (const exercise of catalogExercises) {
    for (const text of Object.values(exercise.text)) {
      for (const name of namesOf(text)) {
        const key = name.toLowerCase();
        if (!index.has(key)) index.set(key, exercise.id);
      }
    }
  }
  return index;
}

/**
 * The first record, in catalog order, that has the given text as its name or as an alias in
 * any language, whatever the UI language; case and surrounding blanks are ignored, partial
 * matches are not.
 */
export function findCatalogExerciseByName(text: string): CatalogExercise | undefined {
  if (typeof text !== 'string') return undefined;
  const key = text.trim().toLowerCase();
  if (key === '') return undefined;
  nameIndex ??= buildNameIndex();
  const id = nameIndex.get(key);
  return id === undefined ? undefined : byId.get(id);
}

/**
 * The text for a UI language code: the full code, else its part before the first hyphen,
 * else English. Only own keys count, so a code such as "constructor" cannot reach the
 * object's prototype.
 */
export function exerciseTextFor(exercise: Pick<CatalogExercise, 'text'>, language: string): CatalogText {
  const texts = exercise.text as Record<string, CatalogText>;
  if (Object.hasOwn(texts, language)) return texts[language]!;
  const base = language.split('-')[0] ?? '';
  if (Object.hasOwn(texts, base)) return texts[base]!;
  return exercise.text.en;
}

/** What the localizer merges into a language's table as the `exercises` namespace. */
export type ExerciseTextNamespace = Record<string, { name: string; description: string }>;

export function exerciseTextNamespace(language: string): ExerciseTextNamespace {
  const namespace: ExerciseTextNamespace = {};
  for (const exercise of catalogExercises) {
    const text = exerciseTextFor(exercise, language);
    namespace[exercise.id] = { name: text.name, description: text.short };
  }
  return namespace;
}

/** Emoji that older set entries carried instead of a figure, by catalog id. */
export const legacyExerciseIcons: ReadonlyArray<readonly [id: string, icon: string]> = [
  ['neck_rolls', '\u{1F646}'],
  ['shoulder_rolls', '\u{1F937}'],
  ['standing_stretch', '\u{1F64C}'],
  ['torso_twists', '\u{1F504}'],
  ['wrist_circles', '\u{1F450}'],
  ['side_bends', '\u{1F319}'],
  ['calf_raises', '\u{1F9B6}'],
  ['hip_circles', '\u{1F483}'],
  ['jumping_jacks', '\u{2B50}'],
  ['high_knees', '\u{1F3C3}'],
  ['squats', '\u{1FA91}'],
  ['butt_kicks', '\u{1F45F}'],
  ['skaters', '\u{26F8}\u{FE0F}'],
  ['march_in_place', '\u{1F941}'],
  ['step_jacks', '\u{1F463}'],
  ['mountain_climbers', '\u{26F0}\u{FE0F}'],
  ['desk_pushups', '\u{1F4AA}'],
  ['lunges', '\u{1F9B5}'],
  ['chair_dips', '\u{1F53B}'],
  ['wall_sit', '\u{1F9F1}'],
  ['plank', '\u{1F4CF}'],
  ['glute_bridge', '\u{1F309}'],
];

export function legacyIconMuscles(icon: string | undefined): MuscleSpec | undefined {
  if (typeof icon !== 'string') return undefined;
  const row = legacyExerciseIcons.find(([, emoji]) => emoji === icon);
  return row ? catalogMuscles(row[0]) : undefined;
}

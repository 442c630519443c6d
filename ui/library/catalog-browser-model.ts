/**
 * What the catalog browser lists: the user's own exercises first, then the catalog, narrowed by
 * the search text, the three filter groups and the mine-only switch. No DOM.
 */
import { catalogExercises, exerciseTextFor, namesOf, type CatalogExercise, type ExerciseText } from './catalog';
import type { BodyArea, Equipment, ExerciseKind } from './classification';
import type { MuscleSpec } from './muscle-spec';
import type { UserExercise } from './user-exercises';

export interface BrowserItem {
  id: string;
  own: boolean;
  areas: readonly BodyArea[];
  kinds: readonly ExerciseKind[];
  equipment: readonly Equipment[];
  muscles: MuscleSpec;
  /** The own exercise's single text, or the catalog text of the UI language. */
  text: ExerciseText;
  /** Lower-cased names the search matches against, worked out once per list. */
  names: readonly string[];
  record: CatalogExercise | UserExercise;
}

export interface Filters {
  areas: readonly BodyArea[];
  kinds: readonly ExerciseKind[];
  equipment: readonly Equipment[];
}

export const NO_FILTERS: Filters = { areas: [], kinds: [], equipment: [] };

export interface Query {
  search: string;
  filters: Filters;
  mineOnly: boolean;
}

function item(record: CatalogExercise | UserExercise, own: boolean, text: ExerciseText): BrowserItem {
  return {
    id: record.id,
    own,
    areas: record.areas,
    kinds: record.kinds,
    equipment: record.equipment,
    muscles: record.muscles,
    text,
    // A user exercise answers to its name only; its text has no aliases.
    names: (own ? [text.name] : namesOf(text)).map((name) => name.toLowerCase()),
    record,
  };
}

/** Own exercises in stored order (newest first), then the catalog in catalog order. */
export function browserItems(own: readonly UserExercise[], language: string): BrowserItem[] {
  return [
    ...own.map((exercise) => item(exercise, true, exercise.text)),
    ...catalogExercises.map((exercise) => item(exercise, false, exerciseTextFor(exercise, language))),
  ];
}

const passesGroup = <T>(ticked: readonly T[], values: readonly T[]): boolean =>
  ticked.length === 0 || ticked.some((value) => values.includes(value));

/** "Or" within a group, "and" across the groups. */
export function passesFilters(filters: Filters, entry: Pick<BrowserItem, 'areas' | 'kinds' | 'equipment'>): boolean {
  return (
    passesGroup(filters.areas, entry.areas) &&
    passesGroup(filters.kinds, entry.kinds) &&
    passesGroup(filters.equipment, entry.equipment)
  );
}

/** The items that pass, in item order: no ranking. */
export function browserResults(items: readonly BrowserItem[], { search, filters, mineOnly }: Query): BrowserItem[] {
  const query = search.trim().toLowerCase();
  return items.filter(
    (entry) =>
      (!mineOnly || entry.own) &&
      passesFilters(filters, entry) &&
      (query === '' || entry.names.some((name) => name.includes(query))),
  );
}

/** The selected result while it is among the results, else the first one. */
export function shownItem(results: readonly BrowserItem[], selectedId: string | null): BrowserItem | undefined {
  return results.find((entry) => entry.id === selectedId) ?? results[0];
}

export function anythingActive({ search, filters, mineOnly }: Query): boolean {
  return (
    search.trim() !== '' ||
    mineOnly ||
    filters.areas.length > 0 ||
    filters.kinds.length > 0 ||
    filters.equipment.length > 0
  );
}

/** What a pick hands the set editor: the exercise's link, words and figure. */
export interface PickedExercise {
  catalogId?: string;
  userExerciseId?: string;
  name: string;
  description: string;
  muscles: MuscleSpec;
}

export function pickOf(entry: BrowserItem): PickedExercise {
  const link = entry.own ? { userExerciseId: entry.id } : { catalogId: entry.id };
  return { ...link, name: entry.text.name, description: entry.text.short, muscles: entry.muscles };
}

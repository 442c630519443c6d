import { CATALOG_LANGUAGES, catalogExercise } from './catalog';

/** The two words of a set's entry that today's list, the block card and the details show. */
export interface EntryWords {
  name: string;
  description: string;
}

/** Looks up the current language's catalog texts (`exercises.<id>.name`, `.description`). */
export type CatalogTextLookup = (key: string) => string;

const same = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();

/**
 * The words an entry of a set shows. An entry keeps the words it was saved with, so that a user
 * can rename an exercise taken from the catalog and keep its link. But an entry whose name is
 * still its catalog exercise's own name, in any of the catalog's languages, is that exercise as
 * taken, and speaks the language of the moment: the catalog's name, and its short text unless
 * the user wrote a description of their own (an empty one, or the catalog's short text in any
 * language, is not theirs).
 */
export function linkedEntryWords(
  entry: EntryWords,
  catalogId: string | undefined,
  current: CatalogTextLookup,
): EntryWords {
  const record = catalogId === undefined ? undefined : catalogExercise(catalogId);
  if (!record) return { name: entry.name, description: entry.description };
  const texts = CATALOG_LANGUAGES.map((language) => record.text[language]);
  if (!texts.some((text) => same(text.name, entry.name))) return { name: entry.name, description: entry.description };
  const own = entry.description.trim() !== '' && !texts.some((text) => same(text.short, entry.description));
  return {
    name: current(`exercises.${record.id}.name`),
    description: own ? entry.description : current(`exercises.${record.id}.description`),
  };
}

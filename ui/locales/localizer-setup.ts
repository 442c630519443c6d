import { localStore, type LocalStore } from '../core/local-store';
import { exerciseTextNamespace } from '../library/catalog';
import { en } from './en';
import { detectLanguage, type NavigatorLanguages } from './language-detection';
import { Localizer, type FlatTable, type LanguageStore } from './localizer';
import { ru } from './ru';
import { flattenTable, TABLE_LANGUAGES, type ExerciseTextGroup, type TableLanguage, type TextTree } from './text-table';

/** Where the generated `exercises` namespace of each language comes from: the catalog. */
export type ExerciseTextSource = (language: TableLanguage) => ExerciseTextGroup;

const handWritten: Readonly<Record<TableLanguage, TextTree>> = { en, ru };

/** The flat tables of both languages, each with its `exercises` namespace merged in. */
export function buildTables(exerciseTexts: ExerciseTextSource): Record<TableLanguage, FlatTable> {
  const tables = {} as Record<TableLanguage, FlatTable>;
  for (const language of TABLE_LANGUAGES) {
    const table = flattenTable(handWritten[language]);
    for (const [id, texts] of Object.entries(exerciseTexts(language))) {
      table.set(`exercises.${id}.name`, texts.name);
      table.set(`exercises.${id}.description`, texts.description);
    }
    tables[language] = table;
  }
  return tables;
}

/** The document whose `lang` follows the language. */
export interface LangTarget {
  readonly documentElement: { lang: string };
}

export interface LocalizerEnvironment {
  /** Null when there is no usable store; the system languages then decide at every start. */
  readonly store: LanguageStore | null;
  readonly navigator?: NavigatorLanguages | undefined;
  readonly document?: LangTarget | undefined;
  readonly exerciseTexts: ExerciseTextSource;
}

/**
 * Builds the tables, picks the language (stored choice, then the system languages), stores it
 * and keeps the document's `lang` in step. Run once, before the first view is drawn.
 */
export function setUpLocalizer(env: LocalizerEnvironment): Localizer {
  const localizer = new Localizer({
    tables: buildTables(env.exerciseTexts),
    language: detectLanguage(env.store, env.navigator),
    store: env.store,
  });
  const root = env.document?.documentElement;
  if (root) {
    root.lang = localizer.tableLanguage;
    localizer.onLanguageChange((code) => {
      root.lang = code;
    });
  }
  return localizer;
}

/** The local-store key of the chosen language: plain text, outside the program's `lb.` keys. */
export const LANGUAGE_KEY = 'limberly.language';

/** The language choice as raw text under its own key of the local store. */
export function languageStoreOf(store: Pick<LocalStore, 'readText' | 'writeText'>): LanguageStore {
  return {
    loadLanguage: () => store.readText(LANGUAGE_KEY),
    saveLanguage: (code) => store.writeText(LANGUAGE_KEY, code),
  };
}

/** The program's Localizer over the page's storage, the web view's languages, the document and the catalog. */
export function startLocalizer(): Localizer {
  const page = globalThis as { navigator?: NavigatorLanguages; document?: LangTarget };
  return setUpLocalizer({
    store: languageStoreOf(localStore),
    navigator: page.navigator,
    document: page.document,
    exerciseTexts: exerciseTextNamespace,
  });
}

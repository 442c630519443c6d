/**
 * Text tables: a tree of namespaces whose leaves are texts, addressed by dotted keys.
 * The English table is the source of truth for the key names; the types here derive
 * the keys the program may ask for from it, so asking for a key it lacks fails to compile.
 */

export interface TextTree {
  readonly [name: string]: string | TextTree;
}

/** The languages that have a table, in the order of the language switch. */
export const TABLE_LANGUAGES = ['en', 'ru'] as const;
export type TableLanguage = (typeof TABLE_LANGUAGES)[number];

export const FALLBACK_LANGUAGE: TableLanguage = 'en';

export function isTableLanguage(code: string): code is TableLanguage {
  return (TABLE_LANGUAGES as readonly string[]).includes(code);
}

/** CLDR cardinal categories, the suffixes of plural variants. */
export type PluralCategory = Intl.LDMLPluralRule;
const PLURAL_SUFFIXES = ['_zero', '_one', '_two', '_few', '_many', '_other'] as const;

/** Operating systems that may have a variant of a text (`notify.app.denied_windows`). */
export const OS_VARIANTS = ['ios', 'macos', 'android', 'windows', 'linux', 'other'] as const;
export type OsVariant = (typeof OS_VARIANTS)[number];

type Leaves<T> = {
  [K in keyof T & string]: T[K] extends string ? K : `${K}.${Leaves<T[K]>}`;
}[keyof T & string];

type PluralBase<K extends string> = K extends `${infer B}_${'zero' | 'one' | 'two' | 'few' | 'many' | 'other'}`
  ? B
  : never;

/** Every key of a table, and the base key of each plural variant (callers ask for the base and pass a count). */
export type KeysOf<T> = Leaves<T> | PluralBase<Leaves<T>>;

/** The two texts each built-in exercise contributes to the generated `exercises` namespace. */
export type ExerciseTextKey = `exercises.${string}.${'name' | 'description'}`;

export interface ExerciseTextEntry {
  readonly name: string;
  readonly description: string;
}

/** The generated `exercises` namespace of one language, by catalog id. */
export type ExerciseTextGroup = Readonly<Record<string, ExerciseTextEntry>>;

/**
 * The shape a table must have to translate the English one: the same tree, except that
 * each English plural pair (`_one`, `_other`) becomes the Russian forms for whole numbers
 * (`_one`, `_few`, `_many`); `_other` (fractions only) may be given as well.
 */
export type RussianShape<T> = {
  [K in keyof T & string as K extends `${string}_${'one' | 'other'}` ? never : K]: T[K] extends string
    ? string
    : RussianShape<T[K]>;
} & {
  [K in keyof T & string as K extends `${infer B}_other` ? `${B}_${'one' | 'few' | 'many'}` : never]: string;
} & {
  [K in keyof T & string as K extends `${string}_other` ? K : never]?: string;
};

/** Flattens a tree into dotted keys; later entries never shadow earlier ones silently. */
export function flattenTable(tree: TextTree, into = new Map<string, string>(), prefix = ''): Map<string, string> {
  for (const [name, value] of Object.entries(tree)) {
    const key = prefix + name;
    if (typeof value === 'string') into.set(key, value);
    else flattenTable(value, into, key + '.');
  }
  return into;
}

/** The key without its plural suffix, or the key itself when it has none. */
export function pluralBaseOf(key: string): string {
  for (const suffix of PLURAL_SUFFIXES) {
    if (key.endsWith(suffix)) return key.slice(0, -suffix.length);
  }
  return key;
}

/** The names of the placeholders a text carries, blanks inside the braces ignored. */
export function placeholdersOf(text: string): string[] {
  return [...text.matchAll(PLACEHOLDER)].map((m) => (m[1] ?? '').trim());
}

export const PLACEHOLDER = /\{\{([^{}]*)\}\}/g;

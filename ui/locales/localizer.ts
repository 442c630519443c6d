import type { EnglishKey } from './en';
import {
  FALLBACK_LANGUAGE,
  isTableLanguage,
  PLACEHOLDER,
  TABLE_LANGUAGES,
  type ExerciseTextKey,
  type OsVariant,
  type TableLanguage,
} from './text-table';

/** A key the program may ask for: an English key, a plural base, or a generated exercise text. */
export type TextKey = EnglishKey | ExerciseTextKey;

/** An operating-system variant of a key; it need not exist, so it may only lead a list. */
export type OsVariantKey = `${EnglishKey}_${OsVariant}`;

/** A key, or keys tried in order; the last one is what shows when none resolves, so it is a real key. */
export type TextRequest = TextKey | readonly [...(TextKey | OsVariantKey)[], TextKey];

export interface TextValues {
  /** Selects the plural variant and fills {{count}}. */
  readonly count?: number;
  readonly name?: string;
  readonly n?: number;
  readonly [placeholder: string]: string | number | undefined;
}

export interface LanguageEntry {
  readonly code: TableLanguage;
  /** The language's own name. */
  readonly label: string;
}

export const LANGUAGES: readonly LanguageEntry[] = [
  { code: 'en', label: 'English' },
  { code: 'ru', label: 'Русский' },
];

/** Where the chosen language is remembered. Either operation may throw; the Localizer copes. */
export interface LanguageStore {
  loadLanguage(): string | null;
  saveLanguage(code: string): void;
}

export type FlatTable = ReadonlyMap<string, string>;
export type LanguageListener = (code: string) => void;

/** The primary subtag, lower-cased: the part before the first "-", or the whole code. */
export function primarySubtag(code: string): string {
  const dash = code.indexOf('-');
  return (dash < 0 ? code : code.slice(0, dash)).toLowerCase();
}

/**
 * The languages tried for a code, most specific first, ending in the fallback.
 * A code of a language without a table never enters a chain.
 */
export function lookupChain(code: string): string[] {
  const primary = primarySubtag(code);
  if (!isTableLanguage(primary)) return [FALLBACK_LANGUAGE];
  const chain = [code];
  if (primary !== code) chain.push(primary);
  if (!chain.includes(FALLBACK_LANGUAGE)) chain.push(FALLBACK_LANGUAGE);
  return chain;
}

/** The code of a language the tables can serve, in canonical form, or null. */
export function supportedLanguage(candidate: string): string | null {
  let canonical: string | undefined;
  try {
    canonical = Intl.getCanonicalLocales(candidate)[0];
  } catch {
    return null; // not a well-formed language tag
  }
  return canonical !== undefined && isTableLanguage(primarySubtag(canonical)) ? canonical : null;
}

/** Writes a value as plain text: numbers in plain decimal, never in exponent form. */
function plainText(value: string | number): string {
  if (typeof value === 'string') return value;
  const text = String(value);
  if (!Number.isFinite(value) || !/e/i.test(text)) return text;
  return value.toLocaleString('en-US', { useGrouping: false, maximumFractionDigits: 20 });
}

/** Replaces each {{name}} with its value; a placeholder without a value stays as written. */
export function fillPlaceholders(text: string, values: TextValues | undefined): string {
  if (!values) return text;
  // One pass with a callback: inserted values are never scanned again, and "$&" in a value stays literal.
  return text.replace(PLACEHOLDER, (whole, inner: string) => {
    const name = inner.trim();
    const value = Object.hasOwn(values, name) ? values[name] : undefined;
    return typeof value === 'string' || typeof value === 'number' ? plainText(value) : whole;
  });
}

export interface LocalizerOptions {
  readonly tables: Readonly<Record<TableLanguage, FlatTable>>;
  /** The language to start in, already chosen (see `chooseLanguage`); it is stored at once. */
  readonly language: string;
  /** Null when the local store cannot be used at all. */
  readonly store?: LanguageStore | null;
}

/** Looks texts up by key in the current language, falling back to English, with plural forms and placeholders. */
export class Localizer {
  readonly languages = LANGUAGES;
  private readonly tables: Readonly<Record<TableLanguage, FlatTable>>;
  private readonly store: LanguageStore | null;
  private readonly pluralRules = new Map<TableLanguage, Intl.PluralRules>();
  private readonly listeners: LanguageListener[] = [];
  private current: string;
  private chain: TableLanguage[];

  constructor({ tables, language, store = null }: LocalizerOptions) {
    this.tables = tables;
    this.store = store;
    for (const code of TABLE_LANGUAGES) this.pluralRules.set(code, new Intl.PluralRules(code));
    this.current = language;
    this.chain = tableChain(language);
    this.remember(language);
    // Views hand these on as plain callbacks (onClick={localizer.setLanguage}).
    this.translate = this.translate.bind(this);
    this.setLanguage = this.setLanguage.bind(this);
    this.onLanguageChange = this.onLanguageChange.bind(this);
  }

  /** The language as chosen; it may carry a region (ru-RU). */
  get language(): string {
    return this.current;
  }

  /** The first language of the lookup chain that has a table. */
  get tableLanguage(): TableLanguage {
    return this.chain[0] ?? FALLBACK_LANGUAGE;
  }

  /**
   * Makes the code the language, remembers it and tells the listeners.
   * A code the tables cannot serve becomes the fallback language rather than a language nothing answers to.
   */
  setLanguage(code: string): void {
    const language = supportedLanguage(code) ?? FALLBACK_LANGUAGE;
    this.remember(language);
    if (language === this.current) return;
    this.current = language;
    this.chain = tableChain(language);
    for (const listener of [...this.listeners]) listener(language);
  }

  /** Calls the listener with the new code after every change of language; returns the unsubscribe operation. */
  onLanguageChange(listener: LanguageListener): () => void {
    this.listeners.push(listener);
    return () => {
      const at = this.listeners.indexOf(listener);
      if (at >= 0) this.listeners.splice(at, 1);
    };
  }

  /** Stores the code under the language key; a store that fails is treated as done. */
  private remember(code: string): void {
    try {
      this.store?.saveLanguage(code);
    } catch {
      // The choice still holds for this run.
    }
  }

  /**
   * `translate` for code below this layer, which builds keys at run time and cannot name the
   * key type; bound, so it can be handed on as a plain function.
   */
  readonly lookup = (key: string, values?: Readonly<Record<string, string | number | undefined>>): string =>
    this.translate(key as TextKey, values);

  translate(request: TextRequest, values?: TextValues): string {
    const keys: readonly string[] = typeof request === 'string' ? [request] : request;
    const count = typeof values?.count === 'number' ? values.count : undefined;
    for (const key of keys) {
      for (const language of this.chain) {
        const text = this.find(language, key, count);
        if (text !== undefined) return fillPlaceholders(text, values);
      }
    }
    return fillPlaceholders(keys[keys.length - 1] ?? '', values);
  }

  private find(language: TableLanguage, key: string, count: number | undefined): string | undefined {
    const table = this.tables[language];
    if (count !== undefined) {
      if (count === 0) {
        const zero = table.get(`${key}_zero`);
        if (zero !== undefined) return zero;
      }
      const category = this.pluralRules.get(language)?.select(count);
      const variant = category === undefined ? undefined : table.get(`${key}_${category}`);
      if (variant !== undefined) return variant;
    }
    return table.get(key);
  }
}

function tableChain(language: string): TableLanguage[] {
  return lookupChain(language).filter(isTableLanguage);
}

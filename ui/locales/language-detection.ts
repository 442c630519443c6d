import { supportedLanguage, type LanguageStore } from './localizer';
import { FALLBACK_LANGUAGE, isTableLanguage } from './text-table';

/** What the web view tells about the user's languages; older engines have only some of it. */
export interface NavigatorLanguages {
  readonly languages?: readonly string[];
  readonly userLanguage?: string;
  readonly language?: string;
}

/** The web view's preferred languages in its own order, duplicates and blanks left out. */
export function preferredLanguages(nav: NavigatorLanguages | undefined): string[] {
  if (!nav) return [];
  const all = [...(Array.isArray(nav.languages) ? nav.languages : []), nav.userLanguage, nav.language];
  const seen = new Set<string>();
  for (const code of all) {
    if (typeof code === 'string' && code.trim() !== '') seen.add(code.trim());
  }
  return [...seen];
}

/** The stored choice, or null when there is none or the store cannot be read. */
export function storedLanguage(store: LanguageStore | null): string | null {
  if (!store) return null;
  try {
    const value = store.loadLanguage();
    return typeof value === 'string' && value.trim() !== '' ? value.trim() : null;
  } catch {
    return null;
  }
}

/**
 * The language for the candidates, stored choice first: the first candidate if it names
 * a table exactly, else the first candidate whose primary subtag has a table (canonical
 * form, region kept), else English.
 */
export function chooseLanguage(candidates: readonly string[]): string {
  const first = candidates[0];
  if (first !== undefined && isTableLanguage(first)) return first;
  for (const candidate of candidates) {
    const language = supportedLanguage(candidate);
    if (language !== null) return language;
  }
  return FALLBACK_LANGUAGE;
}

/** Picks the language at start from the stored choice, then the system's preferred languages. */
export function detectLanguage(store: LanguageStore | null, nav: NavigatorLanguages | undefined): string {
  const stored = storedLanguage(store);
  return chooseLanguage([...(stored === null ? [] : [stored]), ...preferredLanguages(nav)]);
}

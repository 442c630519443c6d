import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { en } from './en';
import { ru } from './ru';
import { flattenTable, OS_VARIANTS, placeholdersOf, pluralBaseOf, type TextTree } from './text-table';

const uiRoot = fileURLToPath(new URL('..', import.meta.url));

/** The plural categories a language gives whole numbers, as its own rules say. */
function wholeNumberCategories(language: string): Set<string> {
  const rules = new Intl.PluralRules(language);
  return new Set(Array.from({ length: 1000 }, (_, n) => rules.select(n)));
}

/** Plural groups by base key, each with the categories it has; other keys map to themselves. */
function groups(table: Map<string, string>): Map<string, Map<string, string>> {
  const byBase = new Map<string, Map<string, string>>();
  for (const [key, text] of table) {
    const base = pluralBaseOf(key);
    const group = byBase.get(base) ?? new Map<string, string>();
    group.set(key === base ? '' : key.slice(base.length + 1), text);
    byBase.set(base, group);
  }
  return byBase;
}

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === 'catalog-data' ? [] : sourceFiles(path);
    return /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

/** Keys written as literals in translate(...) and t(...) calls, alone or in a list. */
function askedKeys(source: string): string[] {
  const calls = source.matchAll(/\b(?:translate|t)\(\s*(\[[^\]]*\]|'[^']*'|"[^"]*")/g);
  return [...calls].flatMap((call) => [...(call[1] ?? '').matchAll(/'([^']*)'|"([^"]*)"/g)].map((m) => m[1] ?? m[2] ?? ''));
}

describe('text tables', () => {
  it('pair up: every English key has a Russian text with the same placeholders, nothing is empty, and every asked key exists', () => {
    const english = flattenTable(en as TextTree);
    const russian = flattenTable(ru as TextTree);
    const englishGroups = groups(english);
    const russianGroups = groups(russian);
    const englishPlurals = wholeNumberCategories('en');
    const russianPlurals = wholeNumberCategories('ru');
    const problems: string[] = [];

    for (const [key, text] of [...english, ...russian]) {
      if (text.trim() === '') problems.push(`${key}: empty text`);
    }
    for (const [base, variants] of englishGroups) {
      const theirs = russianGroups.get(base);
      if (!theirs) {
        problems.push(`${base}: no Russian text`);
        continue;
      }
      const plural = !variants.has('');
      for (const category of plural ? englishPlurals : []) {
        if (!variants.has(category)) problems.push(`${base}: English lacks _${category}`);
      }
      for (const category of plural ? russianPlurals : ['']) {
        if (!theirs.has(category)) problems.push(`${base}: Russian lacks ${category ? `_${category}` : 'the text'}`);
      }
      const expected = [...new Set([...variants.values()].flatMap(placeholdersOf))].sort();
      for (const [category, text] of theirs) {
        const found = [...new Set(placeholdersOf(text))].sort();
        if (found.join() !== expected.join()) {
          problems.push(`${base}${category && `_${category}`}: placeholders ${found.join()} instead of ${expected.join()}`);
        }
      }
    }
    for (const base of russianGroups.keys()) {
      if (!englishGroups.has(base)) problems.push(`${base}: Russian only`);
    }

    const osSuffix = new RegExp(`_(?:${OS_VARIANTS.join('|')})$`);
    for (const file of sourceFiles(uiRoot)) {
      for (const key of askedKeys(readFileSync(file, 'utf8'))) {
        // An operating-system variant need not exist as long as its base does.
        const known = englishGroups.has(key) || englishGroups.has(key.replace(osSuffix, ''));
        if (!known && !key.startsWith('exercises.')) problems.push(`${relative(uiRoot, file)} asks for ${key}`);
      }
    }

    expect(problems).toEqual([]);
  });
});

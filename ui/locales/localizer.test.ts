import { describe, expect, it, vi } from 'vitest';
import { buildTables } from './localizer-setup';
import { fillPlaceholders, Localizer, lookupChain, type FlatTable, type LanguageStore, type TextRequest } from './localizer';

const tables = buildTables(() => ({}));
const inLanguage = (language: string) => new Localizer({ tables, language });

describe('translate with the real tables', () => {
  it.each<[string, TextRequest, number, string]>([
    ['en', 'catalog.found', 0, '0 exercises'],
    ['en', 'catalog.found', 1, '1 exercise'],
    ['en', 'catalog.found', 5, '5 exercises'],
    ['ru', 'catalog.found', 21, '21 упражнение'],
    ['ru', 'catalog.found', 22, '22 упражнения'],
    ['ru', 'catalog.found', 11, '11 упражнений'],
    ['ru', 'catalog.found', 0, '0 упражнений'],
    ['ru', 'catalog.found', 5, '5 упражнений'],
    ['ru-RU', 'settings.signalTimes', 3, '3 раза'],
    // A key without plural variants serves every count.
    ['en', 'actions.snoozeMinutes', 1, 'Snooze for 1 min'],
    ['ru', 'actions.snoozeMinutes', 1, 'Отложить на 1 мин.'],
    // No _windows variant exists: the base key's plural variants answer.
    [
      'en',
      ['notify.app.testDelayed_windows', 'notify.app.testDelayed'],
      10,
      'The notification comes in 10 seconds. Switch to another window to see it the way it comes while you work.',
    ],
    [
      'ru',
      ['notify.app.testDelayed_windows', 'notify.app.testDelayed'],
      10,
      'Уведомление придёт через 10 секунд. Переключитесь на другое окно, чтобы увидеть его таким, каким оно приходит во время работы.',
    ],
  ])('%s %j with count %i', (language, key, count, expected) => {
    expect(inLanguage(language).translate(key, { count })).toBe(expected);
  });

  it('takes an existing operating-system variant before its base key', () => {
    const text = inLanguage('en').translate(['notify.app.denied_windows', 'notify.app.denied']);
    expect(text).toBe(
      'Limberly notifications are turned off in Windows. Open Settings → System → Notifications and turn them on for Limberly.',
    );
  });

  it('fills names and numbers into the text of the language', () => {
    expect(inLanguage('ru').translate('customSets.remove', { name: 'Утро' })).toBe('Удалить «Утро»');
    expect(inLanguage('en').translate('customSets.exerciseName', { n: 3 })).toBe('Exercise 3');
  });
});

describe('lookup order', () => {
  // Small tables that make each step of the order visible.
  const fixture: Record<'en' | 'ru', FlatTable> = {
    en: new Map([
      ['only.en', 'english only'],
      ['os_windows', 'english windows'],
      ['os', 'english base'],
      ['items_zero', 'no items'],
      ['items_one', 'one item'],
      ['items_other', '{{count}} items'],
      ['plain', 'plain english'],
    ]),
    ru: new Map([
      ['os', 'русская основа'],
      ['items_few', '{{count}} штуки'],
      ['items_many', '{{count}} штук'],
      ['plain', 'просто'],
    ]),
  };
  const localizer = (language: string) => new Localizer({ tables: fixture, language });
  const translate = (language: string, key: string | readonly string[], count?: number) =>
    localizer(language).translate(key as TextRequest, count === undefined ? undefined : { count });

  it.each<[string, string | string[], number | undefined, string]>([
    // The first key of a list goes through the whole chain, English included, before the second.
    ['ru', ['os_windows', 'os'], undefined, 'english windows'],
    ['ru', ['os_macos', 'os'], undefined, 'русская основа'],
    ['ru-RU', 'only.en', undefined, 'english only'],
    // _zero is tried first at exactly 0, then the category, then the key itself.
    ['en', 'items', 0, 'no items'],
    ['ru', 'items', 0, '0 штук'],
    ['ru', 'items', 2, '2 штуки'],
    // Russian 1 is "one", which Russian lacks: English "one" answers before the Russian plain key would.
    ['ru', 'items', 1, 'one item'],
    ['ru', 'plain', 7, 'просто'],
    // Nothing resolves: the key itself, for a list its last key.
    ['ru', 'missing.key', undefined, 'missing.key'],
    ['en', ['missing_windows', 'missing'], 2, 'missing'],
    // A language without a table falls back to English only.
    ['de-AT', 'plain', undefined, 'plain english'],
  ])('%s %j with count %s', (language, key, count, expected) => {
    expect(translate(language, key, count)).toBe(expected);
  });

  it.each([
    ['ru-RU', ['ru-RU', 'ru', 'en']],
    ['ru', ['ru', 'en']],
    ['en-GB', ['en-GB', 'en']],
    ['en', ['en']],
    ['de-DE', ['en']],
  ])('the chain of %s is %j', (code, chain) => {
    expect(lookupChain(code)).toEqual(chain);
  });
});

describe('placeholders', () => {
  it.each<[string, Record<string, string | number>, string]>([
    ['{{ count }} and {{count}}', { count: 2 }, '2 and 2'],
    ['Hello {{name}}, {{missing}}', { name: 'Ann' }, 'Hello Ann, {{missing}}'],
    // Values go in once, as plain text: no second pass and no replacement patterns.
    ['{{name}} / {{count}}', { name: '{{count}} $& <b>', count: 1 }, '{{count}} $& <b> / 1'],
    ['{{n}}', { n: 1e21 }, '1000000000000000000000'],
    ['{{n}}', { n: 0.5 }, '0.5'],
    ['{{n}}', { n: 1e-7 }, '0.0000001'],
    // Only values actually passed count, not what every object inherits.
    ['{{toString}} {{constructor}}', {}, '{{toString}} {{constructor}}'],
    ['{{}}', { '': 'x' }, 'x'],
  ])('%j with %j', (text, values, expected) => {
    expect(fillPlaceholders(text, values)).toBe(expected);
  });
});

describe('language changes', () => {
  function memoryStore(initial: string | null = null) {
    let value = initial;
    const store: LanguageStore = { loadLanguage: () => value, saveLanguage: (code) => void (value = code) };
    return { store, stored: () => value };
  }

  it('stores the start language, then every chosen one, and tells listeners of real changes', () => {
    const { store, stored } = memoryStore();
    const localizer = new Localizer({ tables, language: 'ru-RU', store });
    expect([localizer.language, localizer.tableLanguage, stored()]).toEqual(['ru-RU', 'ru', 'ru-RU']);

    const heard = vi.fn();
    const { onLanguageChange, setLanguage, translate } = localizer; // handed on unbound, as views do
    const unsubscribe = onLanguageChange(heard);
    setLanguage('en');
    expect([localizer.language, localizer.tableLanguage, stored()]).toEqual(['en', 'en', 'en']);
    expect(translate('phase.alert')).toBe('Time to move!');
    localizer.setLanguage('en');
    expect(heard.mock.calls).toEqual([['en']]);

    unsubscribe();
    localizer.setLanguage('ru');
    expect(heard).toHaveBeenCalledTimes(1);
    expect(localizer.translate('phase.alert')).toBe('Пора подвигаться!');
  });

  it('turns a code without a table into English and canonicalises one with a table', () => {
    const localizer = inLanguage('ru');
    localizer.setLanguage('de-DE');
    expect([localizer.language, localizer.tableLanguage]).toEqual(['en', 'en']);
    localizer.setLanguage('ru-ru');
    expect([localizer.language, localizer.tableLanguage]).toEqual(['ru-RU', 'ru']);
    localizer.setLanguage('not a language tag');
    expect(localizer.language).toBe('en');
  });

  it('keeps the choice for this run when the store cannot be written', () => {
    const store: LanguageStore = {
      loadLanguage: () => null,
      saveLanguage: () => {
        throw new Error('quota exceeded');
      },
    };
    const localizer = new Localizer({ tables, language: 'en', store });
    localizer.setLanguage('ru');
    expect(localizer.tableLanguage).toBe('ru');
  });
});

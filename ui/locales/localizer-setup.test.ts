import { describe, expect, it } from 'vitest';
import { LocalStore, MemoryStorage } from '../core/local-store';
import { exerciseTextNamespace } from '../library/catalog';
import type { LanguageStore } from './localizer';
import { LANGUAGE_KEY, languageStoreOf, setUpLocalizer } from './localizer-setup';
import type { ExerciseTextGroup } from './text-table';

const exerciseTexts = (language: string): ExerciseTextGroup => ({
  neck_rolls: language === 'ru' ? { name: 'Вращения головой', description: 'Медленно.' } : { name: 'Neck rolls', description: 'Slowly.' },
});

function start(stored: string | null, languages: string[]) {
  const storage = new MemoryStorage(stored === null ? {} : { [LANGUAGE_KEY]: stored });
  const document = { documentElement: { lang: 'en' } };
  const localizer = setUpLocalizer({
    store: languageStoreOf(new LocalStore(storage)),
    navigator: { languages, language: languages[0] ?? 'en' },
    document,
    exerciseTexts,
  });
  return { localizer, document, stored: () => storage.getItem(LANGUAGE_KEY) };
}

describe('setUpLocalizer', () => {
  it.each<[string | null, string[], string, string]>([
    [null, ['ru-RU', 'en-US'], 'ru-RU', 'ru'],
    [null, ['de-DE', 'fr'], 'en', 'en'],
    [null, ['de-DE', 'ru'], 'ru', 'ru'],
    ['ru', ['en-US'], 'ru', 'ru'],
    ['xx', ['ru-RU'], 'ru-RU', 'ru'],
    ['', ['en-GB'], 'en-GB', 'en'],
  ])('stored %j, system %j: %s is chosen and stored, lang is %s', (stored, languages, language, lang) => {
    const run = start(stored, languages);
    expect(run.localizer.language).toBe(language);
    expect(run.stored()).toBe(language);
    expect(run.document.documentElement.lang).toBe(lang);
  });

  it('puts the new code on the document at every change', () => {
    const run = start(null, ['ru-RU']);
    expect(run.localizer.translate('app.tagline')).toBe('Встань, подвигайся, возвращайся к работе.');
    run.localizer.setLanguage('en');
    expect([run.stored(), run.document.documentElement.lang]).toEqual(['en', 'en']);
    expect(run.localizer.translate('app.tagline')).toBe('Get up, move, get back to work.');
  });

  it('falls back to the system languages at every start when the store cannot be used', () => {
    const broken: LanguageStore = {
      loadLanguage: () => {
        throw new Error('storage disabled');
      },
      saveLanguage: () => {
        throw new Error('storage disabled');
      },
    };
    for (const store of [broken, null]) {
      const localizer = setUpLocalizer({ store, navigator: { languages: ['ru'] }, exerciseTexts });
      expect(localizer.language).toBe('ru');
      localizer.setLanguage('en');
      expect(localizer.tableLanguage).toBe('en');
    }
  });

  it('serves the exercises namespace in the current language', () => {
    const { localizer } = start('en', []);
    expect(localizer.translate('exercises.neck_rolls.name')).toBe('Neck rolls');
    localizer.setLanguage('ru');
    expect(localizer.translate('exercises.neck_rolls.name')).toBe('Вращения головой');
    // The plain lookup lower layers get (resolving a built-in set) answers the same.
    const { lookup } = localizer;
    expect(lookup('exercises.neck_rolls.description')).toBe('Медленно.');
  });

  it('takes every catalog exercise into both tables', () => {
    const localizer = setUpLocalizer({ store: null, exerciseTexts: exerciseTextNamespace });
    for (const language of ['en', 'ru']) {
      localizer.setLanguage(language);
      for (const [id, texts] of Object.entries(exerciseTextNamespace(language))) {
        expect(localizer.translate(`exercises.${id}.name`)).toBe(texts.name);
      }
    }
    expect(localizer.translate('exercises.neck_rolls.name')).not.toBe('exercises.neck_rolls.name');
  });
});

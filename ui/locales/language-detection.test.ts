import { describe, expect, it } from 'vitest';
import { chooseLanguage, preferredLanguages } from './language-detection';

describe('chooseLanguage', () => {
  it.each<[string[], string]>([
    // The first qualifying candidate wins, not the first candidate (the usual cases are in the set-up test).
    [['fr', 'de', 'en-US', 'ru'], 'en-US'],
    // Canonical form with the region kept.
    [['ru-ru'], 'ru-RU'],
    [['EN-gb'], 'en-GB'],
    [['RU'], 'ru'],
    // Malformed tags are passed over rather than trusted.
    [['ru_RU', 'not a tag', '', 'en-US'], 'en-US'],
    [[], 'en'],
  ])('%j gives %s', (candidates, language) => {
    expect(chooseLanguage(candidates)).toBe(language);
  });
});

describe('preferredLanguages', () => {
  it('lists the languages, then the user language, then the current one, without repeats or blanks', () => {
    expect(preferredLanguages({ languages: ['ru-RU', ' ', 'en-US'], userLanguage: 'de', language: 'ru-RU' })).toEqual([
      'ru-RU',
      'en-US',
      'de',
    ]);
    expect(preferredLanguages({ language: 'ru' })).toEqual(['ru']);
    expect(preferredLanguages(undefined)).toEqual([]);
  });
});

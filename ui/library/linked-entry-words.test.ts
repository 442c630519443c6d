import { describe, expect, it } from 'vitest';
import { exerciseTextNamespace } from './catalog';
import { linkedEntryWords, type EntryWords } from './linked-entry-words';

/** The current language's catalog texts, the way the localizer answers them. */
function texts(language: 'en' | 'ru') {
  const namespace = exerciseTextNamespace(language);
  return (key: string) => {
    const [, id, field] = key.split('.') as [string, string, 'name' | 'description'];
    return namespace[id]![field];
  };
}

const CHIN_EN = 'Chin tucks';
const CHIN_RU = 'Втягивание подбородка';
const SHORT_EN = 'Glide your head straight back into a double chin, hold for 3 to 5 seconds, 10 times.';
const SHORT_RU = 'Сдвиньте голову строго назад, до «двойного подбородка», и задержитесь на 3–5 секунд — 10 раз.';

describe('linkedEntryWords', () => {
  it.each<[string, EntryWords, string | undefined, 'en' | 'ru', EntryWords]>([
    ['taken in English, shown in Russian', { name: CHIN_EN, description: SHORT_EN }, 'chin_tucks', 'ru', { name: CHIN_RU, description: SHORT_RU }],
    ['taken in Russian, shown in English', { name: CHIN_RU, description: SHORT_RU }, 'chin_tucks', 'en', { name: CHIN_EN, description: SHORT_EN }],
    ['in the language it was taken in', { name: CHIN_EN, description: SHORT_EN }, 'chin_tucks', 'en', { name: CHIN_EN, description: SHORT_EN }],
    ['the name as typed, other case and blanks', { name: '  chin TUCKS ', description: '' }, 'chin_tucks', 'ru', { name: CHIN_RU, description: SHORT_RU }],
    ['the catalog name with the user’s own description', { name: CHIN_EN, description: 'Three times, slowly' }, 'chin_tucks', 'ru', { name: CHIN_RU, description: 'Three times, slowly' }],
    ['renamed: the stored words stay', { name: 'My chin tucks', description: SHORT_EN }, 'chin_tucks', 'ru', { name: 'My chin tucks', description: SHORT_EN }],
    ['named after an alias: the stored words stay', { name: 'Neck retraction', description: '' }, 'chin_tucks', 'ru', { name: 'Neck retraction', description: '' }],
    ['another exercise’s name: the stored words stay', { name: 'Neck rolls', description: '' }, 'chin_tucks', 'ru', { name: 'Neck rolls', description: '' }],
    ['not linked', { name: CHIN_EN, description: SHORT_EN }, undefined, 'ru', { name: CHIN_EN, description: SHORT_EN }],
    ['linked to an id the catalog no longer has', { name: CHIN_EN, description: '' }, 'gone_exercise', 'ru', { name: CHIN_EN, description: '' }],
  ])('%s', (_, entry, catalogId, language, shown) => {
    expect(linkedEntryWords(entry, catalogId, texts(language))).toEqual(shown);
  });
});

import { describe, expect, it } from 'vitest';
import {
  catalogExercise,
  catalogExercises,
  catalogMuscles,
  exerciseTextFor,
  exerciseTextNamespace,
  findCatalogExerciseByName,
  legacyIconMuscles,
  namesOf,
} from './catalog';

const neckRolls = catalogExercise('neck_rolls')!;

describe('catalog lookups', () => {
  it('serves records and figures by id, and nothing for an unknown id', () => {
    expect(catalogExercises.map((e) => e.id).slice(0, 3)).toEqual(['neck_rolls', 'shoulder_rolls', 'standing_stretch']);
    expect(catalogExercise('plank')?.kinds).toEqual(['gymnastics']);
    expect(catalogMuscles('neck_rolls')).toEqual({ view: 'front', type: 'mobility', extra: ['neck'], joints: ['neck'] });
    for (const id of ['nope', '', 'constructor', '__proto__']) {
      expect(catalogExercise(id)).toBeUndefined();
      expect(catalogMuscles(id)).toBeUndefined();
    }
  });

  it.each([
    ['en', 'en'],
    ['en-GB', 'en'],
    ['ru', 'ru'],
    ['ru-RU', 'ru'],
    ['de', 'en'],
    ['de-AT', 'en'],
    ['constructor', 'en'],
  ])('gives the %s UI the %s text', (language, expected) => {
    expect(exerciseTextFor(neckRolls, language)).toBe(neckRolls.text[expected as 'en' | 'ru']);
  });

  it.each([
    ['  NECK ROLLS  ', 'neck_rolls'],
    ['head circles', 'neck_rolls'],
    ['Вращение плечами', 'shoulder_rolls'],
    ['круги тазом', 'hip_circles'],
    ['neck', undefined],
    ['Neck roll', undefined],
    ['', undefined],
    ['   ', undefined],
  ])('finds %j as %s', (name, id) => {
    expect(findCatalogExerciseByName(name)?.id).toBe(id);
  });

  it('lists a name with its aliases, or the name alone', () => {
    expect(namesOf(neckRolls.text.en)).toEqual(['Neck rolls', 'Neck circles', 'Head rolls', 'Head circles']);
    expect(namesOf({ name: 'My stretch', short: '', setup: '', steps: [], breathing: '', mistakes: [] })).toEqual([
      'My stretch',
    ]);
  });

  it('builds the exercises namespace of each language', () => {
    const en = exerciseTextNamespace('en');
    const ru = exerciseTextNamespace('ru-RU');
    expect(Object.keys(en)).toHaveLength(135);
    expect(en.neck_rolls).toEqual({ name: 'Neck rolls', description: 'Roll your head slowly in a half circle in front, from shoulder to shoulder, 5 times each way.' });
    expect(ru.neck_rolls?.name).toBe('Круговые движения головой');
  });

  it.each([
    ['\u{1F646}', 'neck_rolls'],
    ['\u{26F8}\u{FE0F}', 'skaters'],
    ['\u{26F8}', undefined],
    ['\u{1F600}', undefined],
    [undefined, undefined],
  ])('maps the legacy icon %s to the figure of %s', (icon, id) => {
    expect(legacyIconMuscles(icon)).toEqual(id ? catalogMuscles(id) : undefined);
  });
});

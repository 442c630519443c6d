import { describe, expect, it } from 'vitest';
import { catalogExercise } from './catalog';
import type { BodyArea, ExerciseKind } from './classification';
import {
  buildUserExercise,
  canSave,
  copyName,
  deriveMuscleSpec,
  initialValues,
  isChanged,
  specFor,
  toggled,
  type EditorValues,
  type ExerciseSource,
} from './exercise-editor-model';
import { plainFigureSpec } from './muscle-spec';
import type { UserExercise } from './user-exercises';

const t = (key: string, values?: Record<string, string | number>) =>
  key === 'customSets.copyName' ? `${values?.name} (copy)` : key;

const squats = catalogExercise('squats')!;
const catalogSource: ExerciseSource = { kind: 'catalog', exercise: squats };

const own: UserExercise = {
  id: 'ux_1',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads'] },
  text: { name: 'Wall squat', short: 'Back to the wall', setup: '', steps: ['Slide down', 'Hold'], breathing: '', mistakes: [] },
  basedOn: 'wall_sit',
  createdAt: '2026-01-01T08:00:00.000Z',
  updatedAt: '2026-01-02T08:00:00.000Z',
};
const ownSource: ExerciseSource = { kind: 'own', exercise: own };
const plainOwnSource: ExerciseSource = { kind: 'own', exercise: { ...own, basedOn: undefined } };

const edit = (values: EditorValues, change: Partial<Omit<EditorValues, 'texts'>> & { texts?: Partial<EditorValues['texts']> }): EditorValues => ({
  ...values,
  ...change,
  texts: { ...values.texts, ...change.texts },
});

describe('deriveMuscleSpec', () => {
  it.each<[BodyArea[], ExerciseKind[], object]>([
    [[], ['stretch'], plainFigureSpec],
    [['glutes'], [], { view: 'back', type: 'strength', main: ['glutes', 'abductors'] }],
    [['legs'], [], { view: 'front', type: 'strength', main: ['quads', 'adductors'] }],
    [['legs', 'glutes'], [], { view: 'back', type: 'strength', main: ['hamstrings', 'calves', 'glutes', 'abductors'] }],
    // A muscle two areas share is named once, where it first came.
    [['shoulders', 'back'], [], { view: 'back', type: 'strength', main: ['delts', 'traps', 'lats', 'lowerBack'] }],
    [['fullbody', 'chest'], [], { view: 'front', type: 'strength', main: ['quads', 'delts', 'abs', 'chest'] }],
    [['core'], ['stretch'], { view: 'front', type: 'stretch', main: ['abs', 'obliques'] }],
    [['core'], ['stretch', 'strength'], { view: 'front', type: 'strength', main: ['abs', 'obliques'] }],
    [['core'], ['gymnastics', 'stretch'], { view: 'front', type: 'strength', main: ['abs', 'obliques'] }],
    [['core'], ['warmup'], { view: 'front', type: 'strength', main: ['abs', 'obliques'] }],
  ])('areas %j, kinds %j', (areas, kinds, spec) => {
    expect(deriveMuscleSpec(areas, kinds)).toEqual(spec);
  });
});

describe('the figure an edit shows', () => {
  it.each<[string, ExerciseSource, Partial<EditorValues>, 'kept' | 'derived']>([
    ['a catalog copy unchanged', catalogSource, {}, 'kept'],
    ['a catalog copy with other kinds and equipment', catalogSource, { kinds: ['stretch'], equipment: ['band'] }, 'kept'],
    ['a catalog copy with its areas in another order', catalogSource, { areas: [...squats.areas].reverse() }, 'kept'],
    ['a catalog copy with an area more', catalogSource, { areas: [...squats.areas, 'arms'] }, 'derived'],
    ['an own copy of a catalog exercise unchanged', ownSource, {}, 'kept'],
    ['an own exercise of its own unchanged', plainOwnSource, {}, 'derived'],
  ])('%s', (_name, source, change, expected) => {
    const start = initialValues(source, 'en');
    const values = edit(start, change);
    const spec = specFor(source, start, values);
    const kept = source.kind === 'new' ? undefined : source.exercise.muscles;
    expect(spec).toEqual(expected === 'kept' ? kept : deriveMuscleSpec(values.areas, values.kinds));
  });
});

describe('changed and can save', () => {
  const ownStart = initialValues(ownSource, 'en');
  const catalogStart = initialValues(catalogSource, 'en');
  const newStart = initialValues({ kind: 'new' }, 'en');
  it.each<[string, ExerciseSource, EditorValues, EditorValues, boolean, boolean]>([
    ['own, untouched', ownSource, ownStart, ownStart, false, false],
    ['own, blanks added around the name', ownSource, ownStart, edit(ownStart, { texts: { name: '  Wall squat ' } }), false, false],
    ['own, a chip ticked and unticked', ownSource, ownStart, edit(ownStart, { areas: toggled(toggled(ownStart.areas, 'arms'), 'arms') }), false, false],
    ['own, kinds reordered', ownSource, ownStart, edit(ownStart, { kinds: [...ownStart.kinds].reverse() }), false, false],
    ['own, a step added', ownSource, ownStart, edit(ownStart, { texts: { steps: 'Slide down\nHold\nStand up' } }), true, true],
    ['own, equipment ticked', ownSource, ownStart, edit(ownStart, { equipment: ['none', 'band'] }), true, true],
    ['own, name blanked', ownSource, ownStart, edit(ownStart, { texts: { name: '   ' } }), true, false],
    ['catalog, untouched', catalogSource, catalogStart, catalogStart, false, true],
    ['new, empty', { kind: 'new' }, newStart, newStart, false, false],
    ['new, named', { kind: 'new' }, newStart, edit(newStart, { texts: { name: 'Neck stretch' } }), true, true],
  ])('%s', (_name, source, initial, current, changed, allowed) => {
    expect(isChanged(initial, current)).toBe(changed);
    expect(canSave(source, initial, current)).toBe(allowed);
  });

  it('starts from the catalog text of the UI language, and from a prefill for a new one', () => {
    expect(initialValues(catalogSource, 'ru').texts.name).toBe(squats.text.ru.name);
    expect(initialValues(catalogSource, 'ru-RU').texts.steps).toBe(squats.text.ru.steps.join('\n'));
    expect(initialValues({ kind: 'new', prefill: { name: 'Typed', short: 'Hint' } }, 'en').texts).toEqual({
      name: 'Typed',
      short: 'Hint',
      setup: '',
      steps: '',
      breathing: '',
      mistakes: '',
    });
  });
});

describe('the record an editor builds', () => {
  const now = '2026-06-15T08:00:00.000Z';

  it('trims the texts, splits steps and mistakes by line without blank lines, and links the catalog source', () => {
    const start = initialValues(catalogSource, 'en');
    const typed = edit(start, {
      texts: { short: '  Sit back  ', steps: ' One \n\n  \r\nTwo\r\n', mistakes: '\nRounding\n\n', breathing: ' In, out ' },
    });
    const record = buildUserExercise(catalogSource, start, typed, { id: 'ux_a', name: 'Squats', now });
    expect(record).toEqual({
      id: 'ux_a',
      areas: squats.areas,
      kinds: squats.kinds,
      equipment: squats.equipment,
      muscles: squats.muscles,
      text: { name: 'Squats', short: 'Sit back', setup: start.texts.setup.trim(), steps: ['One', 'Two'], breathing: 'In, out', mistakes: ['Rounding'] },
      basedOn: 'squats',
      createdAt: now,
      updatedAt: now,
    });
    expect(Object.keys(record)).toEqual(['id', 'areas', 'kinds', 'equipment', 'muscles', 'text', 'createdAt', 'updatedAt', 'basedOn']);
  });

  it('keeps an own exercise’s basedOn and creation time when it is changed in place, and leaves basedOn out for a new one', () => {
    const start = initialValues(ownSource, 'en');
    const changed = buildUserExercise(ownSource, start, start, { id: own.id, name: 'Wall squat', createdAt: own.createdAt, now });
    expect([changed.basedOn, changed.createdAt, changed.updatedAt]).toEqual(['wall_sit', own.createdAt, now]);
    const fresh = initialValues({ kind: 'new' }, 'en');
    expect('basedOn' in buildUserExercise({ kind: 'new' }, fresh, fresh, { id: 'ux_b', name: 'X', now })).toBe(false);
  });

  it('cuts texts read from storage at the field limits', () => {
    const long = { ...own, text: { ...own.text, short: 'a'.repeat(300), steps: ['b'.repeat(2000), 'c'.repeat(2000)] } };
    const source: ExerciseSource = { kind: 'own', exercise: long };
    const start = initialValues(source, 'en');
    const record = buildUserExercise(source, start, start, { id: long.id, name: long.text.name, now });
    expect(record.text.short).toHaveLength(240);
    expect(record.text.steps.map((line) => line.length)).toEqual([2000, 999]);
  });

  it.each([
    ['Wall squat', 'Wall squat (copy)'],
    [' Wall squat ', 'Wall squat (copy)'],
    ['Deep squat', 'Deep squat'],
  ])('a copy of an own exercise named %j is called %j', (typed, expected) => {
    const start = initialValues(ownSource, 'en');
    expect(copyName(start, edit(start, { texts: { name: typed } }), t)).toBe(expected);
  });
});

import { afterEach, describe, expect, it, vi } from 'vitest';
import { catalogExercise, catalogMuscles, exerciseTextNamespace } from './catalog';
import {
  BUILT_IN_SETS,
  activeSetId,
  copyOfSet,
  exercisesPerBreak,
  makeId,
  readCustomSets,
  resolveActiveSet,
  setColorOf,
  setEntryIds,
  setLabel,
  setPerBreak,
  toStoredSet,
  type CustomSet,
  type TextLookup,
} from './exercise-sets';
import { plainFigureSpec } from './muscle-spec';
import type { UserExercise } from './user-exercises';

/** The UI texts the sets need, in one language, the way the localizer answers them. */
function texts(language: 'en' | 'ru'): TextLookup {
  const table: Record<string, string> = {
    'groups.warmup': language === 'en' ? 'Light warm-up' : 'Лёгкая разминка',
    'customSets.copyName': language === 'en' ? '{{name}} (copy)' : '{{name}} (копия)',
  };
  for (const [id, { name, description }] of Object.entries(exerciseTextNamespace(language))) {
    table[`exercises.${id}.name`] = name;
    table[`exercises.${id}.description`] = description;
  }
  return (key, values = {}) =>
    (table[key] ?? key).replace(/\{\{\s*(\w+)\s*\}\}/g, (all, name: string) => String(values[name] ?? all));
}
const en = texts('en');

const entry = (id: string, extra: Partial<CustomSet['exercises'][number]> = {}) => ({
  id,
  name: `Name ${id}`,
  description: '',
  ...extra,
});

function customSet(id: string, fields: Partial<CustomSet> = {}): CustomSet {
  return {
    id,
    name: 'Morning',
    description: '',
    color: 'blue',
    perBreak: 1,
    exercises: [entry('ex_1'), entry('ex_2')],
    createdAt: '2024-05-01T08:30:00.000Z',
    updatedAt: '2024-05-01T08:30:00.000Z',
    ...fields,
  };
}

const userExercise = (id: string, name: string): UserExercise => ({
  id,
  areas: ['back'],
  kinds: [],
  equipment: [],
  muscles: { view: 'back', type: 'strength', main: ['lats'] },
  text: { name, short: 'Mine.', setup: '', steps: [], breathing: '', mistakes: [] },
  createdAt: '',
  updatedAt: '',
});

describe('built-in sets', () => {
  it('list catalog exercises once each, in the sizes the picker shows', () => {
    const sizes = BUILT_IN_SETS.map((set) => [set.id, set.color, set.perBreak, set.exercises.length]);
    expect(sizes).toEqual([
      ['warmup', 'green', 1, 8],
      ['weightloss', 'pink', 1, 8],
      ['strength', 'orange', 1, 8],
      ['back_day', 'teal', 3, 24],
      ['back_strength_day', 'coral', 3, 24],
      ['neck_day', 'sky', 3, 18],
    ]);
    for (const set of BUILT_IN_SETS) {
      expect(new Set(set.exercises).size).toBe(set.exercises.length);
      for (const id of set.exercises) expect(catalogExercise(id), `${set.id}: ${id}`).toBeDefined();
    }
  });
});

describe('makeId', () => {
  afterEach(() => vi.unstubAllGlobals());

  it('uses a random UUID when the platform has one, else time and a random fraction', () => {
    expect(makeId('set')).toMatch(/^set_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/);
    vi.stubGlobal('crypto', undefined);
    const id = makeId('ex');
    expect(id).toMatch(/^ex_[0-9a-z]{9,}$/);
    expect(makeId('ex')).not.toBe(id);
  });
});

describe('setColorOf', () => {
  it.each([
    [{ color: 'teal' }, 'teal'],
    [{ badge: { color: 'teal' } }, 'teal'],
    [{ color: 'mauve' }, 'orange'],
    [{ color: 'mauve', badge: { color: 'teal' } }, 'orange'],
    [{ color: null, badge: { color: 'teal' } }, 'orange'],
    [{ badge: { color: 'mauve' } }, 'orange'],
    [{ badge: 'teal' }, 'orange'],
    [{}, 'orange'],
  ])('%j is %s', (record, color) => {
    expect(setColorOf(record)).toBe(color);
  });
});

describe('set ids, per-break counts and labels', () => {
  const sets = [customSet('set_a', { perBreak: 4 })];

  it.each([
    ['neck_day', BUILT_IN_SETS[5]!.exercises, 3, 'neck_day'],
    ['set_a', ['ex_1', 'ex_2'], 4, 'set_a'],
    ['set_gone', BUILT_IN_SETS[0]!.exercises, 1, 'warmup'],
  ])('%s', (id, ids, perBreak, shown) => {
    expect(setEntryIds(id, sets)).toEqual(ids);
    expect(setPerBreak(id, sets)).toBe(perBreak);
    expect(activeSetId(id, sets)).toBe(shown);
  });

  it('runs no more exercises per break than the set has', () => {
    expect(exercisesPerBreak(setPerBreak('set_a', sets), 2)).toBe(2);
    expect(exercisesPerBreak(3, 24)).toBe(3);
  });

  it('labels built-in sets by their text and custom sets by their name', () => {
    expect(setLabel('warmup', sets, en)).toBe('Light warm-up');
    expect(setLabel('set_a', sets, en)).toBe('Morning');
    expect(setLabel('set_gone', sets, en)).toBe('Light warm-up');
  });
});

describe('resolveActiveSet', () => {
  it('shows a built-in set, and a stale custom id, in the current language', () => {
    for (const id of ['warmup', 'set_gone']) {
      const [first] = resolveActiveSet(id, [], [], en);
      expect(first).toEqual({
        id: 'neck_rolls',
        catalogId: 'neck_rolls',
        name: 'Neck rolls',
        description: 'Roll your head slowly in a half circle in front, from shoulder to shoulder, 5 times each way.',
        muscles: catalogMuscles('neck_rolls'),
      });
    }
    expect(resolveActiveSet('warmup', [], [], texts('ru'))[0]!.name).toBe('Круговые движения головой');
  });

  it('resolves each kind of stored entry', () => {
    const icon = '\u{1F309}';
    const set = customSet('set_a', {
      exercises: [
        entry('ex_own', { userExerciseId: 'ux_1', name: 'Old copy', muscles: { view: 'front', main: ['abs'] } }),
        entry('ex_gone', { userExerciseId: 'ux_gone', name: 'Вращение плечами', description: 'kept' }),
        entry('squats', { name: 'My squats' }),
        entry('ex_named', { name: '  HEAD ROLLS ' }),
        entry('ex_icon', { name: 'My evening bridge', icon }),
        entry('ex_linked', { name: 'Typed', catalogId: 'plank', muscles: { view: 'back', main: ['glutes'] } }),
        entry('ex_plain', { name: 'Typed by hand' }),
      ],
    });
    const resolved = resolveActiveSet('set_a', [set], [userExercise('ux_1', 'Live name')], texts('ru'));
    expect(resolved).toEqual([
      {
        id: 'ex_own',
        userExerciseId: 'ux_1',
        name: 'Live name',
        description: 'Mine.',
        muscles: { view: 'back', type: 'strength', main: ['lats'] },
      },
      { id: 'ex_gone', catalogId: 'shoulder_rolls', name: 'Вращение плечами', description: 'kept', muscles: plainFigureSpec },
      { id: 'squats', catalogId: 'squats', name: 'My squats', description: '', muscles: plainFigureSpec },
      { id: 'ex_named', catalogId: 'neck_rolls', name: '  HEAD ROLLS ', description: '', muscles: plainFigureSpec },
      { id: 'ex_icon', name: 'My evening bridge', description: '', muscles: catalogMuscles('glute_bridge') },
      { id: 'ex_linked', catalogId: 'plank', name: 'Typed', description: '', muscles: { view: 'back', main: ['glutes'] } },
      { id: 'ex_plain', name: 'Typed by hand', description: '', muscles: plainFigureSpec },
    ]);
  });
});

describe('copyOfSet', () => {
  let n = 0;
  const newId = () => `ex_new${++n}`;
  const now = Date.UTC(2024, 4, 1, 8, 30);

  it('copies a built-in set with fresh entry ids and the copy name', () => {
    const copy = copyOfSet('warmup', [], en, now, newId);
    expect(copy).toMatchObject({
      id: '',
      name: 'Light warm-up (copy)',
      description: '',
      color: 'green',
      perBreak: 1,
      createdAt: '2024-05-01T08:30:00.000Z',
      updatedAt: '2024-05-01T08:30:00.000Z',
    });
    expect(copy.exercises).toHaveLength(8);
    expect(copy.exercises[0]).toEqual({
      id: 'ex_new1',
      name: 'Neck rolls',
      description: 'Roll your head slowly in a half circle in front, from shoulder to shoulder, 5 times each way.',
      catalogId: 'neck_rolls',
      muscles: catalogMuscles('neck_rolls'),
    });
  });

  it('copies a custom set, keeping everything but the ids and times', () => {
    const source = customSet('set_a', { color: 'violet', perBreak: 2, description: 'Desk' });
    const copy = copyOfSet('set_a', [source], en, now, newId);
    expect(copy).toMatchObject({ id: '', name: 'Morning (copy)', description: 'Desk', color: 'violet', perBreak: 2 });
    expect(copy.exercises.map((e) => e.name)).toEqual(['Name ex_1', 'Name ex_2']);
    expect(copy.exercises.map((e) => e.id)).not.toContain('ex_1');
    expect(source.exercises[0]!.id).toBe('ex_1');
  });
});

describe('reading stored sets', () => {
  const good = { id: 'set_ok', name: 'Ok', color: 'red', perBreak: 2, exercises: [{ id: 'ex_1', name: 'One' }] };

  it('reads the older forms', () => {
    const [set] = readCustomSets([
      { id: 'set_old', name: ' Old ', badge: { color: 'teal' }, exercises: [{ id: 'ex_1', name: 'A', icon: '🌉' }] },
    ]);
    expect(set).toEqual({
      id: 'set_old',
      name: 'Old',
      description: '',
      color: 'teal',
      perBreak: 1,
      exercises: [{ id: 'ex_1', name: 'A', description: '', icon: '🌉' }],
      createdAt: '',
      updatedAt: '',
    });
  });

  it.each<[string, unknown, Partial<CustomSet> | undefined]>([
    ['not an object', 'set_x', undefined],
    ['null', null, undefined],
    ['no id', { ...good, id: 7 }, undefined],
    ['a built-in id', { ...good, id: 'warmup' }, undefined],
    ['exercises not a list', { ...good, exercises: 'squats' }, undefined],
    ['an empty list', { ...good, exercises: [] }, undefined],
    ['only broken entries', { ...good, exercises: [null, { id: 'ex_1' }, { id: 'ex_2', name: 5 }, { name: 'x' }] }, undefined],
    ['no name', { ...good, name: '  ' }, { name: 'set_ok' }],
    ['a description that is no text', { ...good, description: 12 }, { description: '' }],
    ['perBreak out of range', { ...good, perBreak: 9 }, { perBreak: 4 }],
    ['perBreak not a number', { ...good, perBreak: '2' }, { perBreak: 1 }],
    ['a muscle spec without a view', { ...good, exercises: [{ id: 'ex_1', name: 'One', muscles: { main: ['abs'] } }] }, {
      exercises: [{ id: 'ex_1', name: 'One', description: '' }],
    }],
    ['a catalog id that is not in the catalog', { ...good, exercises: [{ id: 'ex_1', name: 'One', catalogId: 'gone' }] }, {
      exercises: [{ id: 'ex_1', name: 'One', description: '' }],
    }],
    ['a repeated entry id', { ...good, exercises: [{ id: 'ex_1', name: 'One' }, { id: 'ex_1', name: 'Two' }] }, {
      exercises: [{ id: 'ex_1', name: 'One', description: '' }],
    }],
  ])('with %s', (_, raw, expected) => {
    const sets = readCustomSets([raw, good]);
    const first = sets[0]!;
    if (expected === undefined) {
      expect(sets.map((s) => s.id)).toEqual(['set_ok']);
    } else {
      expect(sets).toHaveLength(1); // the good one repeats the id and is read once
      expect(first).toMatchObject(expected);
    }
    expect(() => resolveActiveSet(first.id, sets, [], en)).not.toThrow();
  });

  it('writes the current form: fixed field order, the icon turned into a figure', () => {
    const [set] = readCustomSets([
      { exercises: [{ icon: '🌉', name: 'A', id: 'ex_1' }], perBreak: 2, name: 'N', id: 'set_1', badge: { color: 'sky' } },
    ]);
    const stored = toStoredSet(set!);
    expect(Object.keys(stored)).toEqual(['id', 'name', 'description', 'color', 'perBreak', 'exercises', 'createdAt', 'updatedAt']);
    expect(stored.exercises).toEqual([{ id: 'ex_1', name: 'A', description: '', muscles: catalogMuscles('glute_bridge') }]);
    expect(JSON.stringify(stored)).not.toContain('badge');
  });
});

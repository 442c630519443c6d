import { describe, expect, it } from 'vitest';
import { LocalStore, MemoryStorage, STORE_KEYS } from '../core/local-store';
import { UserExerciseStore } from './user-exercise-store';
import { readUserExercises, type UserExercise } from './user-exercises';

const exercise = (id: string, name = id, basedOn?: string): UserExercise => ({
  id,
  areas: ['back'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'stretch', main: ['lats'] },
  text: { name, short: '', setup: '', steps: ['Reach.'], breathing: '', mistakes: [] },
  ...(basedOn ? { basedOn } : {}),
  createdAt: '2024-05-01T08:30:00.000Z',
  updatedAt: '2024-05-01T08:30:00.000Z',
});

function setup(stored?: unknown) {
  const storage = new MemoryStorage(stored === undefined ? {} : { [STORE_KEYS.userExercises]: JSON.stringify(stored) });
  const store = new UserExerciseStore(new LocalStore(storage));
  const raw = () => JSON.parse(storage.getItem(STORE_KEYS.userExercises) ?? 'null') as unknown[];
  return { storage, store, raw };
}

describe('UserExerciseStore', () => {
  it('puts new exercises first, replaces in place and removes by id', () => {
    const { store, raw } = setup([exercise('ux_a')]);
    store.save(exercise('ux_b'));
    store.save(exercise('ux_a', 'Renamed'));
    expect(store.list().map((e) => e.text.name)).toEqual(['ux_b', 'Renamed']);
    store.remove('ux_b');
    expect(store.list().map((e) => e.id)).toEqual(['ux_a']);
    expect(raw()).toEqual([exercise('ux_a', 'Renamed')]);
  });

  it('keeps the list object until a change, and calls listeners in order after the write', () => {
    const { store, raw } = setup();
    const before = store.list();
    expect(store.list()).toBe(before);
    const calls: string[] = [];
    store.subscribe(() => calls.push(`first sees ${raw()?.length ?? 0} stored`));
    const leave = store.subscribe(() => calls.push('second'));
    store.subscribe(() => calls.push('third'));
    store.save(exercise('ux_a'));
    expect(store.list()).not.toBe(before);
    expect(calls).toEqual(['first sees 1 stored', 'second', 'third']);
    leave();
    calls.length = 0;
    const after = store.list();
    store.remove('ux_missing');
    expect(store.list()).toBe(after);
    store.remove('ux_a');
    expect(calls).toEqual(['first sees 0 stored', 'third']);
  });

  it('does not call a listener that an earlier one removed during the same change', () => {
    const { store } = setup();
    const calls: string[] = [];
    let leaveSecond = () => {};
    store.subscribe(() => {
      calls.push('first');
      leaveSecond();
    });
    leaveSecond = store.subscribe(() => calls.push('second'));
    store.save(exercise('ux_a'));
    expect(calls).toEqual(['first']);
  });

  it('keeps its list in memory when the write fails', () => {
    const storage = new MemoryStorage();
    storage.setItem = () => {
      throw new Error('QuotaExceededError');
    };
    const store = new UserExerciseStore(new LocalStore(storage));
    store.save(exercise('ux_a'));
    expect(store.list().map((e) => e.id)).toEqual(['ux_a']);
  });

  it('writes records it cannot show back untouched', () => {
    const broken = { id: 'ux_broken', text: { short: 'no name' } };
    const { store, raw } = setup([broken, 42]);
    expect(store.list()).toEqual([]);
    store.save(exercise('ux_a', 'A', 'plank'));
    expect(raw()).toEqual([exercise('ux_a', 'A', 'plank'), broken, 42]);
    expect(Object.keys(raw()[0] as object)).toEqual([
      'id', 'areas', 'kinds', 'equipment', 'muscles', 'text', 'basedOn', 'createdAt', 'updatedAt',
    ]);
  });
});

describe('readUserExercises', () => {
  it('repairs what can be shown and leaves out what cannot', () => {
    const list = readUserExercises([
      null,
      { id: 'ux_noname', text: { name: ' ' } },
      { id: 'ux_notext', text: 'Squats' },
      {
        id: 'ux_loose',
        areas: ['back', 'wings', 'back'],
        kinds: 'stretch',
        muscles: { view: 'side' },
        text: { name: ' Mine ', steps: ['  Up. ', '', 3, 'Down.'], mistakes: null, aliases: ['x'] },
        basedOn: 'not_in_catalog',
      },
      { id: 'ux_loose', text: { name: 'Second with the same id' } },
    ]);
    expect(list).toEqual([
      {
        id: 'ux_loose',
        areas: ['back'],
        kinds: [],
        equipment: [],
        muscles: { view: 'front' },
        text: { name: 'Mine', short: '', setup: '', steps: ['Up.', 'Down.'], breathing: '', mistakes: [] },
        createdAt: '',
        updatedAt: '',
      },
    ]);
  });

  it('salvages the exercises that still parse from a damaged list and keeps its text aside at the first change', () => {
    const damaged = `[${JSON.stringify(exercise('ux_a'))},{"id":"ux_b","text":{"name":"B"\u0000,${JSON.stringify(exercise('ux_c'))}`;
    const storage = new MemoryStorage({ [STORE_KEYS.userExercises]: damaged });
    const store = new UserExerciseStore(new LocalStore(storage));
    expect(store.list().map((e) => e.id)).toEqual(['ux_a', 'ux_c']);
    store.save(exercise('ux_d'));
    const aside = [...storage.items.keys()].filter((key) => key.startsWith(`${STORE_KEYS.userExercises}.damaged-`));
    expect(aside.map((key) => storage.getItem(key))).toEqual([damaged]);
    expect(new UserExerciseStore(new LocalStore(storage)).list().map((e) => e.id)).toEqual(['ux_d', 'ux_a', 'ux_c']);
  });
});

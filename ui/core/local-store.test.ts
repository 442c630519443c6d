import { afterEach, describe, expect, it } from 'vitest';
import { LocalStore, MemoryStorage, STORE_KEYS, pageStorage, type StorageBackend } from './local-store';

const throwing: StorageBackend = {
  getItem() {
    throw new Error('SecurityError');
  },
  setItem() {
    throw new Error('QuotaExceededError');
  },
};

describe('readJson / writeJson', () => {
  it.each([
    ['absent', undefined, 'fb'],
    ['empty text', '', 'fb'],
    ['truncated object', '{"workMinutes":4', 'fb'],
    ['blank', '   ', 'fb'],
    ['JSON null', 'null', null],
    ['JSON number', '42', 42],
    ['JSON object', '{"a":[1]}', { a: [1] }],
  ])('%s', (_name, stored, expected) => {
    const storage = new MemoryStorage(stored === undefined ? {} : { k: stored });
    expect(new LocalStore(storage).readJson('k', 'fb')).toEqual(expected);
  });

  it('round-trips a value as its JSON text', () => {
    const storage = new MemoryStorage();
    const store = new LocalStore(storage);
    store.writeJson('k', { phase: 'idle', endsAt: null });
    expect(storage.items.get('k')).toBe('{"phase":"idle","endsAt":null}');
    expect(store.readJson('k', 0)).toEqual({ phase: 'idle', endsAt: null });
  });

  it('swallows every failure of a throwing storage or an unencodable value', () => {
    const store = new LocalStore(throwing);
    expect(store.readJson('k', 'fb')).toBe('fb');
    expect(store.readText('k')).toBeNull();
    expect(() => store.writeJson('k', { a: 1 })).not.toThrow();
    expect(() => store.writeText('k', 'x')).not.toThrow();

    const cyclic: Record<string, unknown> = {};
    cyclic.self = cyclic;
    const storage = new MemoryStorage();
    new LocalStore(storage).writeJson('k', cyclic);
    new LocalStore(storage).writeJson('k', undefined);
    expect(storage.items.has('k')).toBe(false);
  });
});

describe('typed accessors', () => {
  // Every way a stored value can be unusable; each accessor must answer its fallback.
  const corrupt = ['', 'not json', '{"trunc', 'null', '7', '"text"', '[1,2]', '{"a":1}', 'true'];

  const accessors = [
    { key: STORE_KEYS.settings, load: (s: LocalStore) => s.loadSettings(), fallback: {}, good: { a: 1 } },
    { key: STORE_KEYS.timer, load: (s: LocalStore) => s.loadTimerState(), fallback: null, good: { a: 1 } },
    { key: STORE_KEYS.stats, load: (s: LocalStore) => s.loadLog(), fallback: [], good: [1, 2] },
    { key: STORE_KEYS.customSets, load: (s: LocalStore) => s.loadCustomSets(), fallback: [], good: [1, 2] },
    { key: STORE_KEYS.userExercises, load: (s: LocalStore) => s.loadUserExercises(), fallback: [], good: [1, 2] },
    { key: STORE_KEYS.currentExercise, load: (s: LocalStore) => s.loadCurrentExercise(), fallback: null, good: 'text' },
    { key: STORE_KEYS.seriesStart, load: (s: LocalStore) => s.loadSeriesStart(), fallback: null, good: 'text' },
  ];

  it.each(accessors)('$key falls back on absent, corrupt, null and mistyped values', ({ key, load, fallback, good }) => {
    expect(load(new LocalStore(new MemoryStorage()))).toEqual(fallback);
    expect(load(new LocalStore(throwing))).toEqual(fallback);
    for (const text of corrupt) {
      // A list salvages the records (objects) it can still read out of damaged text.
      const salvaged = Array.isArray(fallback) && text === '{"a":1}' ? [{ a: 1 }] : fallback;
      const expected = JSON.stringify(good) === text ? good : salvaged;
      expect(load(new LocalStore(new MemoryStorage({ [key]: text }))), text).toEqual(expected);
    }
  });

  it('writes each value under its key, the update id as plain text', () => {
    const storage = new MemoryStorage();
    const store = new LocalStore(storage);
    store.saveSettings({ workMinutes: 45 });
    store.saveTimerState({ phase: 'idle', endsAt: null, durationMs: 0 });
    store.saveLog([{ exerciseId: 'neck_rolls' }]);
    store.saveCustomSets([{ id: 'set_1' }]);
    store.saveUserExercises([{ id: 'ux_1' }]);
    store.saveCurrentExercise('neck_rolls');
    store.saveSeriesStart('2026-01-02T03:04:05.678Z');
    store.saveUpdateDismissed('1.2.3');
    expect(Object.fromEntries(storage.items)).toEqual({
      'lb.settings': '{"workMinutes":45}',
      'lb.timer': '{"phase":"idle","endsAt":null,"durationMs":0}',
      'lb.stats': '[{"exerciseId":"neck_rolls"}]',
      'lb.customSets': '[{"id":"set_1"}]',
      'lb.userExercises': '[{"id":"ux_1"}]',
      'lb.currentExercise': '"neck_rolls"',
      'lb.seriesStart': '"2026-01-02T03:04:05.678Z"',
      'lb.updateDismissed': '1.2.3',
    });
    expect(store.loadUpdateDismissed()).toBe('1.2.3');
    expect(store.loadCurrentExercise()).toBe('neck_rolls');
  });
});

describe('pageStorage', () => {
  const global = globalThis as { localStorage?: unknown };
  const original = Object.getOwnPropertyDescriptor(globalThis, 'localStorage');
  afterEach(() => {
    delete global.localStorage;
    if (original) Object.defineProperty(globalThis, 'localStorage', original);
  });

  it('uses the page storage when there is one', () => {
    const storage = new MemoryStorage();
    global.localStorage = storage;
    pageStorage.setItem('k', 'v');
    expect(storage.items.get('k')).toBe('v');
    expect(pageStorage.getItem('k')).toBe('v');
  });

  it('never throws when the page storage is absent, broken or refuses access', () => {
    const cases: unknown[] = [undefined, null, 5, {}, throwing];
    for (const storage of cases) {
      global.localStorage = storage;
      expect(pageStorage.getItem('k')).toBeNull();
      expect(() => pageStorage.setItem('k', 'v')).not.toThrow();
    }
    Object.defineProperty(globalThis, 'localStorage', {
      configurable: true,
      get() {
        throw new Error('SecurityError');
      },
    });
    expect(pageStorage.getItem('k')).toBeNull();
    expect(() => pageStorage.setItem('k', 'v')).not.toThrow();
  });
});

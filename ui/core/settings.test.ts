import { describe, expect, it } from 'vitest';
import { LocalStore, MemoryStorage, STORE_KEYS, type StorageBackend } from './local-store';
import { DEFAULT_SETTINGS, exerciseStepMs, loadSettings, saveSettings, withSetting, workMs } from './settings';

function storeWith(text?: string) {
  const storage = new MemoryStorage(text === undefined ? {} : { [STORE_KEYS.settings]: text });
  return { storage, store: new LocalStore(storage) };
}

describe('loadSettings', () => {
  it.each([undefined, '', '{"workMin', 'null', '[30]', '"warmup"', '12'])(
    'gives exactly the defaults for %j, and saving repairs storage',
    (text) => {
      const { storage, store } = storeWith(text);
      const settings = loadSettings(store);
      expect(settings).toEqual(DEFAULT_SETTINGS);
      saveSettings(store, settings);
      expect(JSON.parse(storage.items.get(STORE_KEYS.settings)!)).toEqual(DEFAULT_SETTINGS);
    },
  );

  it('overlays stored fields one by one and carries unknown fields along', () => {
    const { storage, store } = storeWith('{"workMinutes":45,"language":"ru","group":"no_such_set"}');
    const settings = loadSettings(store);
    expect(settings).toEqual({ ...DEFAULT_SETTINGS, workMinutes: 45, group: 'no_such_set', language: 'ru' });

    saveSettings(store, withSetting(settings, 'theme', 'dark'));
    expect(JSON.parse(storage.items.get(STORE_KEYS.settings)!)).toMatchObject({ language: 'ru', theme: 'dark' });
  });

  it.each([
    ['workMinutes', 'abc', 30],
    ['workMinutes', null, 30],
    ['workMinutes', 0, 1],
    ['workMinutes', 1000, 240],
    ['workMinutes', 12.5, 13],
    ['exerciseMinutes', 61, 60],
    ['exerciseMinutes', true, 2],
    ['group', 7, 'warmup'],
    ['figure', 'x', 'm'],
    ['autoWork', 'yes', false],
    ['signalRepeat', 4, 1],
    ['signalRepeat', 0, 0],
    ['theme', 'blue', 'auto'],
    ['keepInTray', 1, true],
    ['awayAsBreak', 'yes', true],
    ['awayAsBreak', false, false],
  ])('mends a stored %s of %j to %j', (field, stored, expected) => {
    const { store } = storeWith(JSON.stringify({ [field]: stored }));
    expect(loadSettings(store)).toEqual({ ...DEFAULT_SETTINGS, [field]: expected });
  });

  it('keeps the changed record in memory when the write fails', () => {
    const full: StorageBackend = {
      getItem: () => '{"workMinutes":20}',
      setItem: () => {
        throw new Error('QuotaExceededError');
      },
    };
    const store = new LocalStore(full);
    const changed = withSetting(loadSettings(store), 'workMinutes', 50);
    expect(() => saveSettings(store, changed)).not.toThrow();
    expect(changed.workMinutes).toBe(50);
    expect(loadSettings(store).workMinutes).toBe(20);
  });
});

describe('derived lengths', () => {
  it.each([
    [2, 3, 40000],
    [1, 4, 15000],
    [1, 7, 8571], // 8571.43
    [2, 7, 17143], // 17142.86
    [1, 24000, 3], // 2.5: halves go up, not to even
    [3, 0, 180000], // a set without steps still gets one
  ])('%i min over %s steps is %i ms', (exerciseMinutes, perBreak, expected) => {
    expect(exerciseStepMs({ exerciseMinutes }, perBreak)).toBe(expected);
  });

  it('gives the working period in milliseconds', () => {
    expect(workMs({ workMinutes: 30 })).toBe(1800000);
  });
});

import { describe, expect, it } from 'vitest';
import { LocalStore, MemoryStorage, STORE_KEYS } from '../core/local-store';
import { CustomSetStore } from './custom-set-store';
import type { CustomSet } from './exercise-sets';

const set = (id: string, name = id): CustomSet => ({
  id,
  name,
  description: '',
  color: 'orange',
  perBreak: 1,
  exercises: [{ id: 'ex_1', name: 'One', description: '' }],
  createdAt: '2024-05-01T08:30:00.000Z',
  updatedAt: '2024-05-01T08:30:00.000Z',
});

function setup(stored?: unknown) {
  const storage = new MemoryStorage(stored === undefined ? {} : { [STORE_KEYS.customSets]: JSON.stringify(stored) });
  const stores = new CustomSetStore(new LocalStore(storage));
  const raw = () => JSON.parse(storage.getItem(STORE_KEYS.customSets) ?? 'null') as unknown;
  return { storage, stores, raw };
}

const raw = (storage: MemoryStorage) => JSON.parse(storage.getItem(STORE_KEYS.customSets) ?? 'null') as unknown;

describe('CustomSetStore', () => {
  it('appends new sets, replaces a saved one in place and removes every copy of an id', () => {
    const { stores } = setup();
    stores.save(set('set_a'));
    stores.save(set('set_b'));
    expect(stores.save(set('set_a', 'Renamed')).map((s) => s.name)).toEqual(['Renamed', 'set_b']);
    expect(stores.remove('set_a').map((s) => s.id)).toEqual(['set_b']);
    expect(stores.readAll().map((s) => s.id)).toEqual(['set_b']);
  });

  it('starts every operation from what is stored', () => {
    const { storage, stores } = setup([set('set_a')]);
    storage.setItem(STORE_KEYS.customSets, JSON.stringify([set('set_other')]));
    expect(stores.save(set('set_b')).map((s) => s.id)).toEqual(['set_other', 'set_b']);
  });

  it('keeps records it cannot show in storage, and drops repeated ids on removal', () => {
    const broken = { id: 'set_broken', name: 'No exercises', exercises: [] };
    const { stores, raw } = setup([broken, set('set_a'), 'junk', set('set_a')]);
    expect(stores.readAll().map((s) => s.id)).toEqual(['set_a']);
    stores.save(set('set_b'));
    expect(raw()).toEqual([broken, set('set_a'), 'junk', set('set_a'), set('set_b')]);
    expect(stores.remove('set_a').map((s) => s.id)).toEqual(['set_b']);
    expect(raw()).toEqual([broken, 'junk', set('set_b')]);
  });

  it.each([['not JSON', '{"id":'], ['an object', '{"id":"set_a"}'], ['null', 'null']])(
    'reads %s as no sets, and the next save replaces it',
    (_, text) => {
      const storage = new MemoryStorage({ [STORE_KEYS.customSets]: text });
      const stores = new CustomSetStore(new LocalStore(storage));
      expect(stores.readAll()).toEqual([]);
      expect(stores.save(set('set_a')).map((s) => s.id)).toEqual(['set_a']);
    },
  );

  it('salvages the sets that still parse from a damaged list and keeps its text aside at the next save', () => {
    // set_b lost its closing brace: its exercises must not come back as records of their own.
    const damaged = `[${JSON.stringify(set('set_a'))},${JSON.stringify(set('set_b')).slice(0, -1)},${JSON.stringify(set('set_c'))}`;
    const storage = new MemoryStorage({ [STORE_KEYS.customSets]: damaged });
    const stores = new CustomSetStore(new LocalStore(storage));
    expect(stores.readAll().map((s) => s.id)).toEqual(['set_a', 'set_c']);
    expect(storage.getItem(STORE_KEYS.customSets)).toBe(damaged);

    expect(stores.save(set('set_d')).map((s) => s.id)).toEqual(['set_a', 'set_c', 'set_d']);
    const aside = [...storage.items.keys()].filter((key) => key.startsWith(`${STORE_KEYS.customSets}.damaged-`));
    expect(aside.map((key) => storage.getItem(key))).toEqual([damaged]);
    expect(raw(storage)).toEqual([set('set_a'), set('set_c'), set('set_d')]);
  });

  it('keeps the stored text aside before a save writes over a set whose nameless entries the reader dropped', () => {
    const damaged = { ...set('set_a'), exercises: [{ id: 'ex_1', name: 'One', description: '' }, { id: 'ex_2', description: 'no name' }] };
    const { storage, stores } = setup([damaged, set('set_b')]);
    const before = storage.getItem(STORE_KEYS.customSets);
    const now = Date.UTC(2026, 5, 15, 8, 0);
    stores.save({ ...set('set_a'), name: 'Renamed' }, now);
    expect(storage.getItem(`${STORE_KEYS.customSets}.damaged-2026-06-15T08:00:00.000Z`)).toBe(before);
    stores.save({ ...set('set_b'), name: 'Also renamed' }, now + 1);
    expect([...storage.keys()].filter((key) => key.includes('.damaged-'))).toHaveLength(1);
  });
});

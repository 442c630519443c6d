import { describe, expect, it } from 'vitest';
import { dayKey } from './day-key';
import {
  appendLogEntry,
  inCurrentSeries,
  loadExerciseLog,
  makeLogEntry,
  nextUndoneIndex,
  readLog,
  readSeriesStart,
  tallySeries,
  type LogEntry,
} from './exercise-log';
import { DAMAGED_COPIES, LocalStore, MemoryStorage, STORE_KEYS } from './local-store';

const at = (hour: number, minute = 0, day = 10) => new Date(2024, 4, day, hour, minute).getTime();
const done = (id: string, time: number): LogEntry => makeLogEntry(id, time);
const skipped = (id: string, time: number): LogEntry => makeLogEntry(id, time, 'skipped');
const today = dayKey(at(12));

describe('the current series', () => {
  it.each<[string, LogEntry, string | null, boolean]>([
    ['done this morning', done('a', at(9)), null, true],
    ['done at 03:59, before the day began', done('a', at(3, 59)), null, false],
    ['done at 01:30 the next night', done('a', at(1, 30, 11)), null, true],
    ['done at 04:00 the next morning', done('a', at(4, 0, 11)), null, false],
    ['done before the series restarted', done('a', at(13, 59)), new Date(at(14)).toISOString(), false],
    ['done as the series restarted', done('a', at(14)), new Date(at(14)).toISOString(), true],
    ['done yesterday, series restarted the day before', done('a', at(9)), new Date(at(14, 0, 8)).toISOString(), true],
  ])('counts an entry %s: %s', (_, entry, seriesStart, counts) => {
    expect(inCurrentSeries(entry, seriesStart, today)).toBe(counts);
    expect(tallySeries([entry], seriesStart, today).size).toBe(counts ? 1 : 0);
  });

  it('tallies done and skipped outcomes per exercise id', () => {
    const log = [done('a', at(9)), done('a', at(10)), skipped('b', at(11)), done('c', at(9, 0, 9))];
    expect(Object.fromEntries(tallySeries(log, null, today))).toEqual({
      a: { done: 2, skipped: 0 },
      b: { done: 0, skipped: 1 },
    });
  });
});

describe('nextUndoneIndex', () => {
  const ids = ['e0', 'e1', 'e2', 'e3', 'e4', 'e5', 'e6', 'e7'];
  const logOf = (...indices: number[]) => indices.map((i) => done(ids[i]!, at(9)));

  it.each<[string, LogEntry[], number, number]>([
    ['nothing done, from the start', [], 0, 0],
    ['the start itself is not done', logOf(0, 3), 2, 2],
    ['passes over done entries', logOf(0, 3), 3, 4],
    ['wraps round to the first entry not done', logOf(5, 6, 7), 6, 0],
    ['a position past the end wraps', [], 9, 1],
    ['everything done: the list starts over at the start', logOf(0, 1, 2, 3, 4, 5, 6, 7), 5, 5],
    ['a skipped entry is offered again', [skipped('e1', at(9))], 1, 1],
    ['yesterday’s entries do not count', [done('e0', at(9, 0, 9))], 0, 0],
  ])('%s', (_, log, start, expected) => {
    expect(nextUndoneIndex(ids, start, log, null, at(12))).toBe(expected);
  });

  it('gives 0 for an empty set', () => {
    expect(nextUndoneIndex([], 3, [], null, at(12))).toBe(0);
  });
});

describe('reading the stored log', () => {
  it('passes over what is not a log entry and brings moments to the compared form', () => {
    const good = done('a', at(9));
    expect(
      readLog([
        good,
        null,
        'done',
        { exerciseId: 'a', status: 'maybe', at: good.at },
        { exerciseId: 7, status: 'done', at: good.at },
        { exerciseId: 'b', status: 'done', at: 'not a time' },
        { exerciseId: 'c', status: 'skipped', at: '2024-05-10T09:00:00+02:00' },
      ]),
    ).toEqual([good, { exerciseId: 'c', status: 'skipped', at: '2024-05-10T07:00:00.000Z' }]);
  });

  it.each([
    ['2024-05-10T12:00:00.000Z', '2024-05-10T12:00:00.000Z'],
    ['2024-05-10T12:00:00Z', '2024-05-10T12:00:00.000Z'],
    ['soon', null],
    [42, null],
    [null, null],
  ])('reads the series start %j as %j', (stored, expected) => {
    expect(readSeriesStart(stored)).toBe(expected);
  });
});

describe('appendLogEntry', () => {
  it('appends to the stored log, keeping what it cannot read', () => {
    const storage = new MemoryStorage({ [STORE_KEYS.stats]: JSON.stringify([{ junk: true }]) });
    const store = new LocalStore(storage);
    const log = appendLogEntry(done('a', at(9)), store);
    expect(log).toEqual([done('a', at(9))]);
    storage.setItem(STORE_KEYS.stats, JSON.stringify([{ junk: true }, done('x', at(8))]));
    expect(appendLogEntry(done('b', at(10)), store).map((e) => e.exerciseId)).toEqual(['x', 'b']);
    expect(JSON.parse(storage.getItem(STORE_KEYS.stats)!)).toEqual([{ junk: true }, done('x', at(8)), done('b', at(10))]);
  });

  it('returns the new entry when the write fails; the next append starts from what is stored', () => {
    const storage = new MemoryStorage({ [STORE_KEYS.stats]: JSON.stringify([done('a', at(9))]) });
    const write = storage.setItem.bind(storage);
    storage.setItem = () => {
      throw new Error('QuotaExceededError');
    };
    const store = new LocalStore(storage);
    expect(appendLogEntry(done('lost', at(10)), store).map((e) => e.exerciseId)).toEqual(['a', 'lost']);
    storage.setItem = write;
    expect(appendLogEntry(done('b', at(11)), store).map((e) => e.exerciseId)).toEqual(['a', 'b']);
  });

  it('adds to the stored text as it is, and hands back a new log each time', () => {
    const storage = new MemoryStorage({ [STORE_KEYS.stats]: '[ {"junk":true} ]\n' });
    const store = new LocalStore(storage);
    const first = appendLogEntry(done('a', at(9)), store);
    const second = appendLogEntry(done('b', at(10)), store);
    expect(second).not.toBe(first);
    expect(first.map((e) => e.exerciseId)).toEqual(['a']);
    expect(storage.getItem(STORE_KEYS.stats)).toBe(
      `[ {"junk":true} ,${JSON.stringify(done('a', at(9)))},${JSON.stringify(done('b', at(10)))}]`,
    );
  });

});

describe('a damaged stored log', () => {
  const entry = (id: string, hour: number) => JSON.stringify(done(id, at(hour)));
  // Years of entries, then one bad byte: b lost its closing brace, and the list its closing bracket.
  const damaged = `[${entry('a', 8)},${entry('b', 9).slice(0, -1)},${entry('c', 10)},{"exerciseId":"x"}`;
  const backups = (storage: MemoryStorage) => [...storage.items.keys()].filter((k) => k.startsWith('lb.stats.damaged-'));

  it('shows what still parses, keeps the text aside at the next append and stores the repaired log', () => {
    const storage = new MemoryStorage({ [STORE_KEYS.stats]: damaged });
    const store = new LocalStore(storage);
    expect(loadExerciseLog(store).map((e) => e.exerciseId)).toEqual(['a', 'c']);
    expect(storage.getItem(STORE_KEYS.stats)).toBe(damaged);

    appendLogEntry(done('d', at(11)), store, at(11));
    expect(backups(storage)).toEqual([`lb.stats.damaged-${new Date(at(11)).toISOString()}`]);
    expect(storage.getItem(backups(storage)[0]!)).toBe(damaged);
    appendLogEntry(done('e', at(12)), store, at(12));
    expect(backups(storage)).toHaveLength(1);

    // A restart reads the repaired log with both new entries.
    const again = new LocalStore(storage);
    expect(loadExerciseLog(again).map((e) => e.exerciseId)).toEqual(['a', 'c', 'd', 'e']);
    expect(JSON.parse(storage.getItem(STORE_KEYS.stats)!)).toHaveLength(4);
  });

  it('keeps only the newest copies aside', () => {
    const storage = new MemoryStorage();
    const store = new LocalStore(storage);
    for (let hour = 8; hour < 8 + DAMAGED_COPIES + 2; hour++) {
      storage.setItem(STORE_KEYS.stats, `${damaged} ${hour}`);
      appendLogEntry(done('d', at(hour)), store, at(hour));
    }
    const kept = backups(storage).sort();
    expect(kept).toHaveLength(DAMAGED_COPIES);
    expect(storage.getItem(kept.at(-1)!)).toBe(`${damaged} ${8 + DAMAGED_COPIES + 1}`);
  });

  it('leaves the damaged text in place while it cannot be kept aside', () => {
    const storage = new MemoryStorage({ [STORE_KEYS.stats]: damaged });
    const write = storage.setItem.bind(storage);
    storage.setItem = (key, value) => {
      if (key.includes('.damaged-')) throw new Error('QuotaExceededError');
      write(key, value);
    };
    const log = appendLogEntry(done('d', at(11)), new LocalStore(storage), at(11));
    expect(log.map((e) => e.exerciseId)).toEqual(['a', 'c', 'd']);
    expect(storage.getItem(STORE_KEYS.stats)).toBe(damaged);
  });

  it.each([
    ['not JSON at all', 'garbage', []],
    ['an object', JSON.stringify(done('a', at(8))), ['a']],
    ['a truncated list', `[${entry('a', 8)},{"exerciseId":"b","sta`, ['a']],
  ])('repairs %s', (_, text, salvaged) => {
    const storage = new MemoryStorage({ [STORE_KEYS.stats]: text });
    const store = new LocalStore(storage);
    expect(appendLogEntry(done('z', at(11)), store, at(11)).map((e) => e.exerciseId)).toEqual([...salvaged, 'z']);
    expect(loadExerciseLog(new LocalStore(storage)).map((e) => e.exerciseId)).toEqual([...salvaged, 'z']);
    expect(backups(storage)).toHaveLength(1);
  });
});

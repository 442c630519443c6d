import { describe, expect, it } from 'vitest';
import { dayKey } from './day-key';
import { makeLogEntry, type LogEntry } from './exercise-log';
import { LocalStore, MemoryStorage, STORE_KEYS } from './local-store';
import {
  currentIndex,
  finishStep,
  positionAfterActiveSetSaved,
  positionAtDayWatch,
  positionForNewSet,
  restartSeries,
  startPosition,
  todayList,
} from './series';

const at = (hour: number, minute = 0, day = 10) => new Date(2024, 4, day, hour, minute).getTime();
const ids = ['e0', 'e1', 'e2', 'e3', 'e4', 'e5', 'e6', 'e7'];
const done = (index: number, time = at(9)) => makeLogEntry(ids[index]!, time);
const now = at(12);
const today = dayKey(now);

function storeWith(log: LogEntry[]) {
  const storage = new MemoryStorage({ [STORE_KEYS.stats]: JSON.stringify(log) });
  return new LocalStore(storage);
}

describe('position rules', () => {
  it.each<[string, LogEntry[], string | null, number]>([
    ['nothing done today: the stored entry is ignored', [done(3, at(9, 0, 9))], 'e5', 0],
    ['something done today: the stored entry', [done(0)], 'e5', 5],
    ['the stored entry is no longer in the set', [done(0)], 'gone', 1],
    ['nothing stored', [done(0)], null, 1],
  ])('at start, %s', (_, log, stored, expected) => {
    expect(startPosition(ids, stored, { log, seriesStart: null, now })).toBe(expected);
  });

  it('passes over done entries at each step end, and records the current entry even when done', () => {
    const store = storeWith([done(0), done(3)]);
    let step = finishStep(ids, 1, null, at(10), store);
    expect(step.position).toBe(2);
    step = finishStep(ids, step.position, null, at(10, 5), store);
    expect(step.position).toBe(4);
    expect(step.log.map((e) => e.exerciseId)).toEqual(['e0', 'e3', 'e1', 'e2']);
  });

  it('with every entry done, records the current one again and moves one place on', () => {
    const store = storeWith(ids.map((_, i) => done(i)));
    const step = finishStep(ids, 5, null, now, store);
    expect(step.position).toBe(6);
    const list = todayList(ids, step.position, 1, step.log, null, today);
    expect(list.items[5]).toMatchObject({ state: 'done', repeats: 2 });
    expect(list.doneToday).toBe(9);
  });

  it('lets the steps of one break leave its block', () => {
    const store = storeWith([done(0), done(1)]);
    const second = finishStep(ids, 6, null, at(10), store);
    const third = finishStep(ids, second.position, null, at(10, 2), store);
    expect([second.position, third.position]).toEqual([7, 2]);
  });

  it('picks the first entry not done when the set changes, and keeps the current entry when the active set is saved', () => {
    const state = { log: [done(0), done(1)], seriesStart: null, now };
    expect(positionForNewSet(ids, state)).toBe(2);
    const reordered = ['e5', 'e0', 'e1', 'e2', 'e3', 'e4', 'e6', 'e7'];
    expect(positionAfterActiveSetSaved(reordered, 'e5', state)).toBe(0);
    expect(positionAfterActiveSetSaved(reordered, 'e4', state)).toBe(5);
    expect(positionAfterActiveSetSaved(['e0', 'e1', 'e9'], 'e5', state)).toBe(2);
  });

  it('goes back to the first entry when the day turns, and only then', () => {
    expect(positionAtDayWatch(5, today, today)).toBe(5);
    expect(positionAtDayWatch(5, today, dayKey(at(4, 0, 11)))).toBe(0);
  });

  it.each([
    [0, 8, 0],
    [9, 8, 1],
    [-1, 8, 7],
    [3, 0, 0],
  ])('position %i in %i entries is index %i', (position, count, index) => {
    expect(currentIndex(position, count)).toBe(index);
  });
});

describe("today's list", () => {
  it('shows each entry as done, skipped or to do, with its repeat count and the current one', () => {
    const log = [done(0), done(0, at(10)), makeLogEntry('e1', at(9), 'skipped'), makeLogEntry('other_set', at(9))];
    const list = todayList(ids, 1, 1, log, null, today);
    expect(list.items.slice(0, 3)).toEqual([
      { id: 'e0', index: 0, tally: { done: 2, skipped: 0 }, state: 'done', repeats: 2, current: false },
      { id: 'e1', index: 1, tally: { done: 0, skipped: 1 }, state: 'skipped', repeats: 0, current: true },
      { id: 'e2', index: 2, tally: { done: 0, skipped: 0 }, state: 'todo', repeats: 0, current: false },
    ]);
    expect(list.doneToday).toBe(3);
  });

  it('after a restart, earlier entries stop counting and the restart is unavailable', () => {
    const log = [done(0, at(9)), done(1, at(13, 59))];
    expect(todayList(ids, 2, 1, log, null, today)).toMatchObject({ doneToday: 2, restartEnabled: true });
    const restart = restartSeries(at(14));
    expect(restart.position).toBe(0);
    const list = todayList(ids, restart.position, 1, log, restart.seriesStart, today);
    expect(list).toMatchObject({ doneToday: 0, restartEnabled: false });
    expect(list.items.every((item) => item.state === 'todo')).toBe(true);
    expect(todayList(ids, 1, 1, log, restart.seriesStart, today).restartEnabled).toBe(true);
  });

  it.each([
    [3, 7, [[0, 3], [3, 6], [6, 8]], 2],
    [3, 4, [[0, 3], [3, 6], [6, 8]], 1],
    [1, 2, ids.map((_, i) => [i, i + 1]), 2],
    [4, 0, [[0, 4], [4, 8]], 0],
  ])('with %i per break and the position at %i, cuts blocks and marks the active one', (perBreak, position, blocks, active) => {
    const list = todayList(ids, position, perBreak, [], null, today);
    expect(list.blocks.map((b) => [b.start, b.end])).toEqual(blocks);
    expect(list.activeBlock).toBe(active);
  });

  it('copes with an empty set', () => {
    expect(todayList([], 3, 2, [], null, today)).toEqual({
      items: [],
      currentIndex: 0,
      doneToday: 0,
      blocks: [],
      activeBlock: 0,
      restartEnabled: false,
    });
  });
});

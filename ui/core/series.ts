/**
 * Where the series stands: the position rules the main screen applies at each of its moments,
 * and the data of today's list. Pure functions of the log, the series start and the clock.
 */
import { dayKey, type DayKey } from './day-key';
import {
  appendLogEntry,
  makeLogEntry,
  nextUndoneInTally,
  nextUndoneIndex,
  tallySeries,
  type ExerciseLog,
  type ExerciseTally,
} from './exercise-log';
import type { LocalStore } from './local-store';

export interface SeriesState {
  log: ExerciseLog;
  seriesStart: string | null;
  /** Epoch milliseconds; decides which day counts. */
  now: number;
}

/** The index the position stands on in a set of `count` entries. */
export function currentIndex(position: number, count: number): number {
  if (count <= 0 || !Number.isFinite(position)) return 0;
  return ((Math.trunc(position) % count) + count) % count;
}

/**
 * At start: the stored current entry, if something was done in the current series today and
 * the entry is still in the set; otherwise the first entry not done.
 */
export function startPosition(ids: readonly string[], storedCurrentId: string | null, state: SeriesState): number {
  const tally = tallySeries(state.log, state.seriesStart, dayKey(state.now));
  if (tally.size > 0 && storedCurrentId !== null) {
    const index = ids.indexOf(storedCurrentId);
    if (index >= 0) return index;
  }
  return nextUndoneInTally(ids, 0, tally);
}

/** After a step's entry was appended (`state.log` holds it): the next entry not done after it. */
export function positionAfterStep(ids: readonly string[], position: number, state: SeriesState): number {
  return nextUndoneIndex(ids, position + 1, state.log, state.seriesStart, state.now);
}

/**
 * A step ended: records the current entry as done, then moves on. Returns the log to keep (the
 * stored one plus the new entry) and the new position.
 */
export function finishStep(
  ids: readonly string[],
  position: number,
  seriesStart: string | null,
  now: number,
  store?: Pick<LocalStore, 'readText' | 'writeText' | 'keepDamagedAside'>,
): { log: ExerciseLog; position: number } {
  const current = ids[currentIndex(position, ids.length)];
  if (current === undefined) return { log: [], position: 0 };
  const log = appendLogEntry(makeLogEntry(current, now), store, now);
  return { log, position: positionAfterStep(ids, position, { log, seriesStart, now }) };
}

/** Another set becomes active (picked, saved or the active one deleted): its first entry not done. */
export function positionForNewSet(ids: readonly string[], state: SeriesState): number {
  return nextUndoneIndex(ids, 0, state.log, state.seriesStart, state.now);
}

/** The active set was saved: the current entry where it now stands, or the first entry not done. */
export function positionAfterActiveSetSaved(
  ids: readonly string[],
  currentId: string | undefined,
  state: SeriesState,
): number {
  const index = currentId === undefined ? -1 : ids.indexOf(currentId);
  return index >= 0 ? index : positionForNewSet(ids, state);
}

/** "Restart series": entries before now stop counting for the rest of the day. */
export function restartSeries(now: number): { seriesStart: string; position: number } {
  return { seriesStart: new Date(now).toISOString(), position: 0 };
}

/** The position after the day watch read `next`; unchanged unless the day turned. */
export function positionAtDayWatch(position: number, previous: DayKey, next: DayKey): number {
  return previous === next ? position : 0;
}

export type TodayState = 'done' | 'skipped' | 'todo';

export interface TodayItem {
  id: string;
  index: number;
  tally: ExerciseTally;
  state: TodayState;
  /** How often it was done; shown beside the entry when above 1. */
  repeats: number;
  current: boolean;
}

/** Entries `start` to `end - 1` of the set make one break. */
export interface TodayBlock {
  start: number;
  end: number;
}

export interface TodayList {
  items: TodayItem[];
  currentIndex: number;
  /** Done outcomes of the current series today, whatever set they were in. */
  doneToday: number;
  blocks: TodayBlock[];
  activeBlock: number;
  restartEnabled: boolean;
}

const NONE: ExerciseTally = Object.freeze({ done: 0, skipped: 0 });

export function todayList(
  ids: readonly string[],
  position: number,
  perBreak: number,
  log: ExerciseLog,
  seriesStart: string | null,
  day: DayKey,
): TodayList {
  const tally = tallySeries(log, seriesStart, day);
  const index = currentIndex(position, ids.length);
  const items = ids.map((id, i): TodayItem => {
    const counts = tally.get(id) ?? NONE;
    return {
      id,
      index: i,
      tally: counts,
      state: counts.done > 0 ? 'done' : counts.skipped > 0 ? 'skipped' : 'todo',
      repeats: counts.done,
      current: i === index,
    };
  });
  let doneToday = 0;
  for (const counts of tally.values()) doneToday += counts.done;
  const size = Math.max(1, Math.trunc(perBreak) || 1);
  const blocks: TodayBlock[] = [];
  for (let start = 0; start < ids.length; start += size) blocks.push({ start, end: Math.min(ids.length, start + size) });
  const found = blocks.findIndex((block) => index >= block.start && index < block.end);
  return {
    items,
    currentIndex: index,
    doneToday,
    blocks,
    activeBlock: found < 0 ? 0 : found,
    restartEnabled: tally.size > 0 || index !== 0,
  };
}

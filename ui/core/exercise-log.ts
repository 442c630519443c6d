/**
 * The exercise log, and what the current series makes of it: which entries of the active set
 * are done today, how often, and which one comes next.
 */
import { dayKey, dayRange, type DayKey } from './day-key';
import { localStore, STORE_KEYS, type LocalStore } from './local-store';
import { readListText } from './stored-list';

export type LogStatus = 'done' | 'skipped';

export interface LogEntry {
  /** The set entry's id: a catalog id for built-in sets, the entry's own id for custom sets. */
  exerciseId: string;
  status: LogStatus;
  /** ISO 8601 UTC with milliseconds and Z: 24 characters, so text order is time order. */
  at: string;
}

export type ExerciseLog = readonly LogEntry[];

export interface ExerciseTally {
  done: number;
  skipped: number;
}

export type SeriesTally = ReadonlyMap<string, ExerciseTally>;

const isCanonicalTime = (text: string) =>
  text.length === 24 && text.charCodeAt(10) === 84 /* T */ && text.charCodeAt(23) === 90; /* Z */

/** A recorded moment in the one text form the log compares, or nothing when it is no moment. */
export function canonicalTime(value: unknown): string | undefined {
  if (typeof value !== 'string') return undefined;
  if (isCanonicalTime(value) && !Number.isNaN(Date.parse(value))) return value;
  const ms = Date.parse(value);
  return Number.isNaN(ms) ? undefined : new Date(ms).toISOString();
}

/**
 * The stored log as the series reads it: entries that are not log entries are passed over (they
 * stay in storage), and a moment in another text form is brought to the compared one.
 */
export function readLog(stored: readonly unknown[]): LogEntry[] {
  const log: LogEntry[] = [];
  for (const raw of stored) {
    if (typeof raw !== 'object' || raw === null) continue;
    const { exerciseId, status, at } = raw as Record<string, unknown>;
    if (typeof exerciseId !== 'string' || (status !== 'done' && status !== 'skipped') || typeof at !== 'string') continue;
    if (isCanonicalTime(at)) {
      log.push(raw as LogEntry);
    } else {
      const time = canonicalTime(at);
      if (time !== undefined) log.push({ exerciseId, status, at: time });
    }
  }
  return log;
}

/** The series start as stored, or none when nothing readable is stored. */
export function readSeriesStart(value: unknown): string | null {
  return canonicalTime(value) ?? null;
}

type LogStorage = Pick<LocalStore, 'readText' | 'writeText' | 'keepDamagedAside'>;

const isLogRecord = (value: unknown) => readLog([value]).length > 0;

interface StoredLog {
  /** The stored text, or null when it is damaged and the next append must repair it. */
  text: string | null;
  log: readonly LogEntry[];
  /** When damaged: the records that still parse, to be written back in their order. */
  salvaged: readonly unknown[];
}

/**
 * The text last read or written under `lb.stats` and the log it holds, per store. The log only
 * grows, by one entry per step, and is read afresh at every append: while the stored text is
 * still the one this module wrote, the append adds the entry's text to it instead of parsing
 * and serializing years of entries again.
 */
const known = new WeakMap<object, { key: string; stored: StoredLog }>();

function readStoredLog(store: LogStorage): StoredLog {
  const text = store.readText(STORE_KEYS.stats) ?? '';
  const cached = known.get(store);
  if (cached && cached.key === text) return cached.stored;
  // Damaged text reads as the entries that still parse, so nothing vanishes from view either.
  const { list, damaged } = readListText(text, isLogRecord);
  const stored: StoredLog = damaged
    ? { text: null, log: readLog(list), salvaged: list }
    : { text, log: readLog(list), salvaged: [] };
  known.set(store, { key: text, stored });
  return stored;
}

export function loadExerciseLog(store: LogStorage = localStore): ExerciseLog {
  return readStoredLog(store).log;
}

export function loadSeriesStart(store: Pick<LocalStore, 'loadSeriesStart'> = localStore): string | null {
  return readSeriesStart(store.loadSeriesStart());
}

export function makeLogEntry(exerciseId: string, now: number, status: LogStatus = 'done'): LogEntry {
  return { exerciseId, status, at: new Date(now).toISOString() };
}

/**
 * Appends to the log as stored, not to the copy in memory: an append whose write failed is
 * thereby replaced by the next one instead of living on. Entries already stored keep their text
 * as it is, readable or not. Text that is no longer a list is first kept aside under a backup
 * key, then replaced by the entries that still parse followed by the new one; while it cannot
 * be kept aside it is left alone. Returns a new log for the caller to keep in memory.
 */
export function appendLogEntry(entry: LogEntry, store: LogStorage = localStore, now: number = Date.now()): ExerciseLog {
  const stored = readStoredLog(store);
  const entryText = JSON.stringify(entry);
  const log = [...stored.log, ...readLog([entry])];
  let text: string;
  if (stored.text === null) {
    if (!store.keepDamagedAside(STORE_KEYS.stats, now)) return log;
    text = JSON.stringify([...stored.salvaged, entry]);
  } else {
    const body = stored.text.trimEnd();
    text = /^\[\s*\]$/.test(body) || body === '' ? `[${entryText}]` : `${body.slice(0, -1)},${entryText}]`;
  }
  store.writeText(STORE_KEYS.stats, text);
  known.set(store, { key: text, stored: { text, log, salvaged: [] } });
  return log;
}

export function inCurrentSeries(entry: LogEntry, seriesStart: string | null, day: DayKey = dayKey()): boolean {
  return dayKey(entry.at) === day && (seriesStart === null || entry.at >= seriesStart);
}

/** Outcomes per exercise id over the entries of `day` that are not earlier than the series start. */
export function tallySeries(log: ExerciseLog, seriesStart: string | null, day: DayKey): Map<string, ExerciseTally> {
  const tally = new Map<string, ExerciseTally>();
  const range = dayRange(day);
  if (!range) return tally;
  // The day as two texts, so that each entry costs two string comparisons rather than a date parse.
  const from = new Date(range.start).toISOString();
  const lowest = seriesStart !== null && seriesStart > from ? seriesStart : from;
  const until = new Date(range.end).toISOString();
  for (const entry of log) {
    const at = entry.at;
    if (at < lowest || at >= until) continue;
    let counts = tally.get(entry.exerciseId);
    if (!counts) {
      counts = { done: 0, skipped: 0 };
      tally.set(entry.exerciseId, counts);
    }
    counts[entry.status] += 1;
  }
  return tally;
}

const modulo = (value: number, n: number) => ((Math.trunc(value) % n) + n) % n;

/** The first entry from `start` on, wrapping round, not done in the tally; `start` when all are. */
export function nextUndoneInTally(ids: readonly string[], start: number, tally: SeriesTally): number {
  const n = ids.length;
  if (n === 0 || !Number.isFinite(start)) return 0;
  for (let k = 0; k < n; k++) {
    const index = modulo(start + k, n);
    if (!(tally.get(ids[index]!)?.done ?? 0)) return index;
  }
  return modulo(start, n);
}

export function nextUndoneIndex(
  ids: readonly string[],
  start: number,
  log: ExerciseLog,
  seriesStart: string | null,
  now: number = Date.now(),
): number {
  return nextUndoneInTally(ids, start, tallySeries(log, seriesStart, dayKey(now)));
}

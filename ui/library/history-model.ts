/**
 * What the history dialog shows, computed from the exercise log alone: days, weeks, streaks,
 * the muscles worked and the favourite exercises, plus the log as CSV. Nothing here is stored.
 *
 * Days are the program's days (they turn at 04:00 local time). A log of years holds tens of
 * thousands of entries, so each entry costs a string comparison or two: an entry's day is
 * worked out only when it leaves the range of the day before it, which in a log kept in time
 * order is once per day.
 */
import { DAY_START_HOUR, dayKey, dayRange, type DayKey } from '../core/day-key';
import type { ExerciseLog, LogEntry } from '../core/exercise-log';
import { catalogExercise, exerciseTextFor, legacyIconMuscles } from './catalog';
import type { CustomSet, SetEntry } from './exercise-sets';
import { MUSCLE_IDS, type MuscleId, type MuscleSpec } from './muscle-spec';
import type { UserExercise } from './user-exercises';

/** What a log entry's id stands for: a name to list and the muscles it worked, when known. */
export interface ResolvedExercise {
  /** One key per exercise, whichever set entry logged it: `catalog:…`, `own:…` or `entry:…`. */
  key: string;
  name: string;
  muscles?: MuscleSpec;
}

export type ExerciseResolver = (id: string) => ResolvedExercise | undefined;

/**
 * Resolves log ids: a catalog id through the catalog, an entry id of a custom set through that
 * entry, following its link to the user's own exercise or to the catalog where it has one. An
 * id found nowhere (its set was deleted) resolves to nothing.
 */
export function exerciseResolver(
  customSets: readonly CustomSet[],
  userExercises: readonly UserExercise[],
  language: string,
): ExerciseResolver {
  const entries = new Map<string, SetEntry>();
  for (const set of customSets) for (const entry of set.exercises) if (!entries.has(entry.id)) entries.set(entry.id, entry);
  const own = new Map(userExercises.map((exercise) => [exercise.id, exercise]));
  const cache = new Map<string, ResolvedExercise | undefined>();

  const fromCatalog = (id: string): ResolvedExercise | undefined => {
    const exercise = catalogExercise(id);
    return exercise && { key: `catalog:${id}`, name: exerciseTextFor(exercise, language).name, muscles: exercise.muscles };
  };
  const resolve = (id: string): ResolvedExercise | undefined => {
    const catalog = fromCatalog(id);
    if (catalog) return catalog;
    const entry = entries.get(id);
    if (!entry) return undefined;
    const user = entry.userExerciseId === undefined ? undefined : own.get(entry.userExerciseId);
    if (user) return { key: `own:${user.id}`, name: user.text.name, muscles: user.muscles };
    const linked = entry.catalogId === undefined ? undefined : fromCatalog(entry.catalogId);
    if (linked) return linked;
    const muscles = entry.muscles ?? legacyIconMuscles(entry.icon);
    return muscles ? { key: `entry:${id}`, name: entry.name, muscles } : { key: `entry:${id}`, name: entry.name };
  };
  return (id) => {
    if (cache.has(id)) return cache.get(id);
    const found = resolve(id);
    cache.set(id, found);
    return found;
  };
}

// ---- Days ----

const pad = (n: number, width = 2) => String(n).padStart(width, '0');

/** The calendar day `offset` days from `key`; calendar arithmetic, so clock changes do not shift it. */
export function shiftDay(key: DayKey, offset: number): DayKey {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(key);
  if (!match) return key;
  const date = new Date(Date.UTC(Number(match[1]), Number(match[2]) - 1, Number(match[3]) + offset));
  return `${pad(date.getUTCFullYear(), 4)}-${pad(date.getUTCMonth() + 1)}-${pad(date.getUTCDate())}`;
}

/** Day of the week of a day key, Monday 0 … Sunday 6. */
export function weekdayOf(key: DayKey): number {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(key);
  if (!match) return 0;
  return (new Date(Date.UTC(Number(match[1]), Number(match[2]) - 1, Number(match[3]))).getUTCDay() + 6) % 7;
}

const HOUR = 3_600_000;
const DAY_MS = 24 * HOUR;
/** Longer than any day; shorter than the time between two changes of the clock. */
const OFFSET_SAMPLE = 6 * DAY_MS;

const offsetAt = (ms: number) => -new Date(ms).getTimezoneOffset() * 60_000;

/**
 * The local clock's offset from UTC over a span of time. Asking the engine for a local time
 * costs microseconds, which over thousands of days adds up; the offset changes only twice a year,
 * so it is read every few days and each change is then found by halving.
 */
export class OffsetTable {
  /** From which moment on which offset holds, in time order. */
  private readonly steps: Array<{ from: number; offset: number }> = [];

  constructor(
    private readonly low: number,
    private readonly high: number,
  ) {
    let before = low;
    let offset = offsetAt(low);
    this.steps.push({ from: -Infinity, offset });
    for (let at = low + OFFSET_SAMPLE; before < high; at += OFFSET_SAMPLE) {
      const next = offsetAt(at);
      if (next !== offset) {
        // The first second with the new offset lies in (before, at].
        let lo = before;
        let hi = at;
        while (hi - lo > 1000) {
          const mid = lo + Math.floor((hi - lo) / 2000) * 1000;
          if (offsetAt(mid) === offset) lo = mid;
          else hi = mid;
        }
        this.steps.push({ from: hi, offset: next });
        offset = next;
      }
      before = at;
    }
  }

  at(ms: number): number {
    if (!(ms >= this.low && ms <= this.high)) return offsetAt(ms);
    const steps = this.steps;
    let i = steps.length - 1;
    while (steps[i]!.from > ms) i--;
    return steps[i]!.offset;
  }
}

/** The program's day of a moment and the moments it runs between, from the offset table. */
function dayAround(ms: number, offsets: OffsetTable): { day: DayKey; start: number; end: number } {
  // On the local wall clock, four hours back gives the calendar date of the program's day.
  const date = new Date(ms + offsets.at(ms) - DAY_START_HOUR * HOUR);
  const [y, m, d] = [date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate()];
  const local = (wall: number) => wall - offsets.at(wall - offsets.at(wall));
  return {
    day: `${pad(y, 4)}-${pad(m + 1)}-${pad(d)}`,
    start: local(Date.UTC(y, m, d, DAY_START_HOUR)),
    end: local(Date.UTC(y, m, d + 1, DAY_START_HOUR)),
  };
}

/** The first and last moment of a log, by text: the log is in time order as a rule, not by force. */
function logSpan(log: ExerciseLog): [number, number] | undefined {
  if (log.length === 0) return undefined;
  let first = log[0]!.at;
  let last = first;
  for (const entry of log) {
    if (entry.at < first) first = entry.at;
    else if (entry.at > last) last = entry.at;
  }
  return [Date.parse(first), Date.parse(last)];
}

/** What one pass over the log gathers: done steps per day, and the done entries of a period. */
interface LogScan {
  counts: Map<DayKey, number>;
  /** Done entries with `from <= at < until`, in log order. */
  recent: LogEntry[];
}

/**
 * One pass over the log. An entry's day is worked out only when the entry falls outside the day
 * of the entry before it, so a log in time order costs one date per day, and the done steps of
 * one day are counted in a variable and stored once. The offset table spans the first entry to
 * `until`; an entry out of time order beyond it is looked up directly.
 */
function scanLog(log: ExerciseLog, from: string, until: string, now: number): LogScan {
  const counts = new Map<DayKey, number>();
  const recent: LogEntry[] = [];
  if (log.length === 0) return { counts, recent };
  const first = Date.parse(log[0]!.at);
  const offsets = new OffsetTable(Math.min(first, now) - 2 * DAY_MS, Math.max(first, now) + 2 * DAY_MS);
  let day: DayKey = '';
  let dayFrom = '';
  let dayUntil = '';
  let done = 0;
  for (const entry of log) {
    const at = entry.at;
    if (!(at >= dayFrom && at < dayUntil)) {
      const ms = Date.parse(at);
      if (!Number.isFinite(ms)) continue;
      if (done > 0) counts.set(day, (counts.get(day) ?? 0) + done);
      done = 0;
      const around = dayAround(ms, offsets);
      day = around.day;
      dayFrom = new Date(around.start).toISOString();
      dayUntil = new Date(around.end).toISOString();
    }
    if (entry.status !== 'done') continue;
    done += 1;
    if (at >= from && at < until) recent.push(entry);
  }
  if (done > 0) counts.set(day, (counts.get(day) ?? 0) + done);
  return { counts, recent };
}

/** Exercises done per day; skipped steps are not counted. */
export function doneByDay(log: ExerciseLog, now: number = Date.now()): Map<DayKey, number> {
  return scanLog(log, '', '', now).counts;
}

export interface DayCount {
  day: DayKey;
  done: number;
}

/** The last `count` days up to today, oldest first. */
export function lastDays(counts: ReadonlyMap<DayKey, number>, today: DayKey, count: number): DayCount[] {
  const days: DayCount[] = [];
  for (let i = count - 1; i >= 0; i--) {
    const day = shiftDay(today, -i);
    days.push({ day, done: counts.get(day) ?? 0 });
  }
  return days;
}

export interface WeekCell extends DayCount {
  /** 0 for none, then 1–4 by quarters of the busiest day of the grid. */
  level: number;
}

/** Shade of a count on the scale of the busiest day: 0 none, 1–4 by quarters. */
export function shadeLevel(count: number, busiest: number): number {
  if (count <= 0 || busiest <= 0) return 0;
  return Math.min(4, Math.max(1, Math.ceil((4 * count) / busiest)));
}

/**
 * The last `weeks` weeks, Monday first, as columns of days; the current week ends at today
 * (days after it are left out).
 */
export function weekGrid(counts: ReadonlyMap<DayKey, number>, today: DayKey, weeks: number): WeekCell[][] {
  const monday = shiftDay(today, -weekdayOf(today));
  const first = shiftDay(monday, -7 * (weeks - 1));
  const columns: DayCount[][] = [];
  let busiest = 0;
  for (let w = 0; w < weeks; w++) {
    const column: DayCount[] = [];
    for (let d = 0; d < 7; d++) {
      const day = shiftDay(first, w * 7 + d);
      if (day > today) break;
      const done = counts.get(day) ?? 0;
      busiest = Math.max(busiest, done);
      column.push({ day, done });
    }
    columns.push(column);
  }
  return columns.map((column) => column.map((cell) => ({ ...cell, level: shadeLevel(cell.done, busiest) })));
}

export interface Streaks {
  /** Days in a row with something done, up to today, or up to yesterday while today has nothing yet. */
  current: number;
  longest: number;
}

/** Days since 1970 of a day key, so that consecutive days differ by one. */
function dayNumber(day: DayKey): number {
  return Date.UTC(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10))) / DAY_MS;
}

export function streaks(counts: ReadonlyMap<DayKey, number>, today: DayKey): Streaks {
  const days: number[] = [];
  for (const [day, done] of counts) if (done > 0 && day <= today) days.push(dayNumber(day));
  days.sort((a, b) => a - b);
  let longest = 0;
  let run = 0;
  for (let i = 0; i < days.length; i++) {
    run = i > 0 && days[i] === days[i - 1]! + 1 ? run + 1 : 1;
    longest = Math.max(longest, run);
  }
  let current = 0;
  let day = (counts.get(today) ?? 0) > 0 ? today : shiftDay(today, -1);
  while ((counts.get(day) ?? 0) > 0) {
    current += 1;
    day = shiftDay(day, -1);
  }
  return { current, longest };
}

// ---- Muscles and exercises over a period ----

/** Where an entry's weight goes: main muscles count fully, assisting ones half. */
export const MAIN_WEIGHT = 1;
export const EXTRA_WEIGHT = 0.5;

/** The weight each muscle gets from one exercise; a muscle named as both counts as main. */
export function muscleWeights(spec: MuscleSpec | undefined): Map<MuscleId, number> {
  const weights = new Map<MuscleId, number>();
  if (!spec) return weights;
  for (const id of spec.extra ?? []) weights.set(id, EXTRA_WEIGHT);
  for (const id of spec.main ?? []) weights.set(id, MAIN_WEIGHT);
  return weights;
}

export interface MuscleWork {
  muscle: MuscleId;
  weight: number;
  /** 0 for none, 1–4 by quarters of the most worked muscle. */
  level: number;
}

export interface BodyWork {
  /** Every muscle, most worked first (ties in the figure's order). */
  muscles: MuscleWork[];
  levels: ReadonlyMap<MuscleId, number>;
  /** Muscles with some work, most worked first. */
  worked: MuscleWork[];
  /** Muscles nobody worked, in the figure's order. */
  notWorked: MuscleId[];
}

export interface TopExercise {
  /** The resolved exercise's key, or null for the ids that resolve nowhere, counted together. */
  key: string | null;
  /** Null for a deleted exercise: the dialog says so in its own language. */
  name: string | null;
  done: number;
}

/** The ISO text of the start of the day `days - 1` days before today: the first moment of the period. */
function periodStart(today: DayKey, days: number): string | undefined {
  const range = dayRange(shiftDay(today, -(days - 1)));
  return range && new Date(range.start).toISOString();
}

function periodEnd(today: DayKey): string | undefined {
  const range = dayRange(today);
  return range && new Date(range.end).toISOString();
}

export function bodyWork(entries: readonly LogEntry[], resolve: ExerciseResolver): BodyWork {
  const totals = new Map<MuscleId, number>();
  const perId = new Map<string, number>();
  for (const entry of entries) perId.set(entry.exerciseId, (perId.get(entry.exerciseId) ?? 0) + 1);
  for (const [id, times] of perId) {
    for (const [muscle, weight] of muscleWeights(resolve(id)?.muscles)) {
      totals.set(muscle, (totals.get(muscle) ?? 0) + weight * times);
    }
  }
  const most = Math.max(0, ...totals.values());
  const muscles = MUSCLE_IDS.map((muscle) => {
    const weight = totals.get(muscle) ?? 0;
    return { muscle, weight, level: shadeLevel(weight, most) };
  }).sort((a, b) => b.weight - a.weight);
  return {
    muscles,
    levels: new Map(muscles.map((work) => [work.muscle, work.level])),
    worked: muscles.filter((work) => work.weight > 0),
    notWorked: MUSCLE_IDS.filter((muscle) => !totals.has(muscle)),
  };
}

export function topExercises(entries: readonly LogEntry[], resolve: ExerciseResolver, limit: number): TopExercise[] {
  const rows = new Map<string | null, TopExercise>();
  for (const entry of entries) {
    const found = resolve(entry.exerciseId);
    const key = found ? found.key : null;
    let row = rows.get(key);
    if (!row) {
      row = { key, name: found ? found.name : null, done: 0 };
      rows.set(key, row);
    }
    row.done += 1;
  }
  return [...rows.values()]
    .sort((a, b) => b.done - a.done || (a.name === null ? 1 : b.name === null ? -1 : a.name.localeCompare(b.name)))
    .slice(0, limit);
}

// ---- The whole dialog ----

export interface HistoryFigures {
  today: DayKey;
  /** Whether the log holds any entry at all, done or skipped. */
  empty: boolean;
  week: DayCount[];
  weeks: WeekCell[][];
  streaks: Streaks;
  body7: BodyWork;
  body30: BodyWork;
  top30: TopExercise[];
}

export const HISTORY_DAYS = 7;
export const HISTORY_WEEKS = 12;
export const HISTORY_PERIOD = 30;
export const TOP_EXERCISES = 5;

export function historyFigures(log: ExerciseLog, now: number, resolve: ExerciseResolver): HistoryFigures {
  const today = dayKey(now);
  const { counts, recent: last30 } = scanLog(
    log,
    periodStart(today, HISTORY_PERIOD) ?? '\uffff',
    periodEnd(today) ?? '',
    now,
  );
  const last7from = periodStart(today, HISTORY_DAYS) ?? '';
  return {
    today,
    empty: log.length === 0,
    week: lastDays(counts, today, HISTORY_DAYS),
    weeks: weekGrid(counts, today, HISTORY_WEEKS),
    streaks: streaks(counts, today),
    body7: bodyWork(
      last30.filter((entry) => entry.at >= last7from),
      resolve,
    ),
    body30: bodyWork(last30, resolve),
    top30: topExercises(last30, resolve, TOP_EXERCISES),
  };
}

// ---- CSV ----

export const CSV_HEADER = ['date', 'time', 'exercise_id', 'exercise', 'status'] as const;

/**
 * One CSV field: quoted when it holds a comma, a quote or a line break (quotes doubled). A text
 * a spreadsheet would run as a formula (it begins with =, +, -, @, a tab or a carriage return)
 * gets a leading apostrophe, so opening the file never evaluates a name.
 */
export function csvField(value: string): string {
  const safe = /^[=+\-@\t\r]/.test(value) ? `'${value}` : value;
  return /[",\r\n]/.test(safe) ? `"${safe.replaceAll('"', '""')}"` : safe;
}

/** Local calendar date and time of a moment, `YYYY-MM-DD` and `HH:MM:SS`. */
function localDateTime(at: string, offsets: OffsetTable): [string, string] {
  const ms = Date.parse(at);
  if (!Number.isFinite(ms)) return ['', ''];
  // The wall clock's reading, taken apart in UTC: no local-time look-up per entry.
  const wall = new Date(ms + offsets.at(ms));
  return [
    `${pad(wall.getUTCFullYear(), 4)}-${pad(wall.getUTCMonth() + 1)}-${pad(wall.getUTCDate())}`,
    `${pad(wall.getUTCHours())}:${pad(wall.getUTCMinutes())}:${pad(wall.getUTCSeconds())}`,
  ];
}

/**
 * The log as CSV (RFC 4180: CRLF line ends, a header row), one row per entry in log order.
 * A deleted exercise's name is `deletedName`. The text starts with a byte order mark, so that
 * spreadsheets read the names as UTF-8.
 */
export function logCsv(log: ExerciseLog, resolve: ExerciseResolver, deletedName: string): string {
  const lines: string[] = [CSV_HEADER.join(',')];
  const span = logSpan(log);
  const offsets = new OffsetTable(span?.[0] ?? 0, span?.[1] ?? 0);
  for (const entry of log) {
    const [date, time] = localDateTime(entry.at, offsets);
    const name = resolve(entry.exerciseId)?.name ?? deletedName;
    lines.push([date, time, csvField(entry.exerciseId), csvField(name), entry.status].join(','));
  }
  return `\uFEFF${lines.join('\r\n')}\r\n`;
}

/** The file name the export suggests: the program's name and today's day. */
export function csvFileName(today: DayKey): string {
  return `limberly-history-${today}.csv`;
}

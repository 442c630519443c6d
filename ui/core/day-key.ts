/**
 * The program's day begins at 04:00 local time, so that a late session after midnight still
 * counts for the evening it belongs to.
 *
 * The boundary is taken on the local wall clock rather than as "the moment minus four hours":
 * on the nights the clocks change, four elapsed hours after midnight are 05:00 or 03:00, and
 * the day would turn an hour late or early.
 */

/** A local calendar date, `YYYY-MM-DD`. Only ever compared for equality; never stored. */
export type DayKey = string;

export const DAY_START_HOUR = 4;

/** What a moment that cannot be read belongs to: no day, equal to no real key. */
export const NO_DAY: DayKey = '';

const pad = (n: number, width = 2) => String(n).padStart(width, '0');

function toMillis(moment: number | Date | string): number {
  if (typeof moment === 'number') return moment;
  if (typeof moment === 'string') return Date.parse(moment);
  return moment.getTime();
}

export function dayKey(moment: number | Date | string = Date.now()): DayKey {
  const ms = toMillis(moment);
  if (!Number.isFinite(ms)) return NO_DAY;
  const local = new Date(ms);
  const date =
    local.getHours() < DAY_START_HOUR
      ? new Date(local.getFullYear(), local.getMonth(), local.getDate() - 1, 12)
      : local;
  return `${pad(date.getFullYear(), 4)}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

/**
 * The moments a day runs between, as epoch milliseconds: its own 04:00 inclusive to the next
 * day's 04:00 exclusive. A moment belongs to the day exactly when it lies in this range.
 */
export function dayRange(key: DayKey): { start: number; end: number } | undefined {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(key);
  if (!match) return undefined;
  const [year, month, day] = [Number(match[1]), Number(match[2]) - 1, Number(match[3])];
  return {
    start: new Date(year, month, day, DAY_START_HOUR).getTime(),
    end: new Date(year, month, day + 1, DAY_START_HOUR).getTime(),
  };
}

import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { dayKey, dayRange, NO_DAY } from './day-key';

// The day turns on the local clock, so the cases need a zone with daylight saving time. Node
// reads TZ afresh when it changes; the zone is put back for the files that run after this one.
const previousZone = process.env.TZ;
beforeAll(() => {
  process.env.TZ = 'Europe/Berlin';
  expect(new Date(2024, 0, 15).getTimezoneOffset()).toBe(-60);
  expect(new Date(2024, 6, 15).getTimezoneOffset()).toBe(-120);
});
afterAll(() => {
  if (previousZone === undefined) delete process.env.TZ;
  else process.env.TZ = previousZone;
});

// [year, month (1-12), day, hour, minute] on the local clock → the day it counts for.
const cases: Array<[string, [number, number, number, number, number], string]> = [
  ['03:59 belongs to the day before', [2024, 5, 10, 3, 59], '2024-05-09'],
  ['04:00 begins the new day', [2024, 5, 10, 4, 0], '2024-05-10'],
  ['midnight still belongs to the evening', [2024, 5, 10, 0, 0], '2024-05-09'],
  ['late evening', [2024, 5, 10, 23, 59], '2024-05-10'],
  ['across a year end', [2024, 1, 1, 1, 30], '2023-12-31'],
  ['spring forward: 01:30 before the change', [2024, 3, 31, 1, 30], '2024-03-30'],
  ['spring forward: 03:59 after the change', [2024, 3, 31, 3, 59], '2024-03-30'],
  ['spring forward: 04:00', [2024, 3, 31, 4, 0], '2024-03-31'],
  ['spring forward: 04:30, only three hours after midnight', [2024, 3, 31, 4, 30], '2024-03-31'],
  ['fall back: 03:30, five hours after midnight', [2024, 10, 27, 3, 30], '2024-10-26'],
  ['fall back: 04:00', [2024, 10, 27, 4, 0], '2024-10-27'],
];

describe('dayKey', () => {
  it.each(cases)('%s', (_, [year, month, day, hour, minute], key) => {
    const moment = new Date(year, month - 1, day, hour, minute);
    expect(dayKey(moment)).toBe(key);
    expect(dayKey(moment.getTime())).toBe(key);
    expect(dayKey(moment.toISOString())).toBe(key);
  });

  it('puts a moment that cannot be read in no day', () => {
    expect(dayKey('yesterday')).toBe(NO_DAY);
    expect(dayKey(Number.NaN)).toBe(NO_DAY);
  });

  it.each([
    ['an ordinary day', '2024-05-10', 24],
    // The change comes at night, so it falls in the day that began the morning before.
    ['the day whose night the clocks go forward', '2024-03-30', 23],
    ['the day whose night the clocks go back', '2024-10-26', 25],
  ])('gives the range of %s, which agrees with dayKey at both ends', (_, key, hours) => {
    const range = dayRange(key)!;
    expect((range.end - range.start) / 3_600_000).toBe(hours);
    expect(dayKey(range.start)).toBe(key);
    expect(dayKey(range.start - 1)).not.toBe(key);
    expect(dayKey(range.end - 1)).toBe(key);
    expect(dayKey(range.end)).not.toBe(key);
  });

  it('has no range for a key it did not make', () => {
    expect(dayRange(NO_DAY)).toBeUndefined();
    expect(dayRange('10.05.2024')).toBeUndefined();
  });
});

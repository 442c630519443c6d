import { describe, expect, it } from 'vitest';
import { formatClock } from './format-clock';

describe('formatClock', () => {
  it.each([
    [0, '00:00'],
    [1, '00:01'],
    [999, '00:01'],
    [1000, '00:01'],
    [1001, '00:02'],
    [59_999, '01:00'],
    [60_000, '01:00'],
    [61_001, '01:02'],
    [599_000, '09:59'],
    [3_600_000, '60:00'],
    [240 * 60_000, '240:00'],
  ])('%i ms reads %s', (ms, text) => {
    expect(formatClock(ms)).toBe(text);
  });

  it.each([-1, -61_000, Number.NaN, Number.POSITIVE_INFINITY])('%d ms, which no phase can have left, reads 00:00', (ms) => {
    expect(formatClock(ms)).toBe('00:00');
  });
});

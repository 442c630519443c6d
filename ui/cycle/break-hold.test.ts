import { describe, expect, it } from 'vitest';
import { LocalStore, MemoryStorage } from '../core/local-store';
import { HOLD_KEY, holdReleaseAt, loadHold, type BreakHold } from './break-hold';

const MINUTE = 60000;

describe('break hold', () => {
  it('ends by whichever of the release and the limit comes first, also when both passed during sleep', () => {
    const cases: Array<[BreakHold, number, ReturnType<typeof holdReleaseAt>]> = [
      [{ since: 0, reason: 'call' }, 29 * MINUTE, null],
      [{ since: 0, reason: 'call' }, 30 * MINUTE, 'silent'],
      [{ since: 0, reason: 'call', freeSince: 5 * MINUTE }, 6 * MINUTE - 1, null],
      [{ since: 0, reason: 'call', freeSince: 5 * MINUTE }, 6 * MINUTE, 'announce'],
      [{ since: 0, reason: 'call', freeSince: 5 * MINUTE }, 90 * MINUTE, 'announce'],
      [{ since: 0, reason: 'call', freeSince: 29.5 * MINUTE }, 30 * MINUTE, 'silent'],
      [{ since: 0, reason: 'call', freeSince: 29.5 * MINUTE }, 90 * MINUTE, 'silent'],
    ];
    for (const [hold, now, expected] of cases) expect(holdReleaseAt(hold, now), JSON.stringify([hold, now])).toBe(expected);
  });

  it('reads back only a whole stored hold, never one that starts in the future', () => {
    const read = (value: unknown) =>
      loadHold(new LocalStore(new MemoryStorage({ [HOLD_KEY]: JSON.stringify(value) })), 10 * MINUTE);
    expect(read({ since: MINUTE, reason: 'dnd', freeSince: 2 * MINUTE })).toEqual({
      since: MINUTE,
      reason: 'dnd',
      freeSince: 2 * MINUTE,
    });
    expect(read({ since: 99 * MINUTE, reason: 'call' })).toEqual({ since: 10 * MINUTE, reason: 'call' });
    for (const bad of [{}, { since: 'x', reason: 'call' }, { since: 1, reason: 'meeting' }, [], 'held', null]) {
      expect(read(bad)).toBeNull();
    }
  });
});

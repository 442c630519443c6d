import { describe, expect, it } from 'vitest';
import { parseAwayReport, watchAway } from './away-signal';

/** A bridge whose `away_state` answer the test releases, and whose events it sends. */
function fakeBridge(state: unknown) {
  const listeners: Array<(payload: unknown) => void> = [];
  let answer: (value: unknown) => void = () => {};
  const answered = new Promise((resolve) => (answer = resolve));
  const scope = {
    __LIMBERLY_BRIDGE__: {
      invoke: (cmd: string) => (cmd === 'away_state' ? answered : Promise.reject(new Error(cmd))),
      transformCallback: () => 0,
      unregisterCallback: () => {},
      listen: (_name: string, listener: (payload: unknown) => void) => {
        listeners.push(listener);
        return () => listeners.splice(listeners.indexOf(listener), 1);
      },
    },
  };
  const calls: string[] = [];
  const target = {
    awayStarted: (since: number) => calls.push(`away ${since}`),
    awayEnded: (since: number, at: number) => calls.push(`back ${since}-${at}`),
  };
  return {
    scope,
    target,
    calls,
    send: (payload: unknown) => [...listeners].forEach((listener) => listener(payload)),
    release: async () => {
      answer(state);
      await answered;
      await Promise.resolve();
    },
  };
}

describe('the away reports', () => {
  it.each([
    [{ away: true, since: 1000 }, { away: true, since: 1000 }],
    [{ away: false, since: 1000, at: 5000 }, { away: false, since: 1000, at: 5000 }],
    [{ away: false }, null], // the state answer while present
    [{ away: false, since: 5000, at: 1000 }, null],
    [{ away: true, since: '1000' }, null],
    [{ away: 'yes', since: 1000 }, null],
    [null, null],
    ['away', null],
  ])('reads %j as %j', (payload, report) => {
    expect(parseAwayReport(payload)).toEqual(report);
  });

  it('starts from the state the host answers, then follows its events until stopped', async () => {
    const h = fakeBridge({ away: true, since: 1000 });
    const stop = watchAway(h.target, h.scope);
    await h.release();
    h.send({ away: false, since: 1000, at: 9000 });
    stop();
    h.send({ away: true, since: 10000 });
    expect(h.calls).toEqual(['away 1000', 'back 1000-9000']);
  });

  it('takes an event that came before the state answer as the newer word', async () => {
    const h = fakeBridge({ away: true, since: 1000 });
    watchAway(h.target, h.scope);
    h.send({ away: false, since: 1000, at: 9000 });
    await h.release();
    expect(h.calls).toEqual(['back 1000-9000']);
  });

  it('does nothing in a plain browser', () => {
    expect(() => watchAway({ awayStarted: () => {}, awayEnded: () => {} }, {})()).not.toThrow();
  });
});

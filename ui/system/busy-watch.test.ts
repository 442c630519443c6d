import { describe, expect, it, vi } from 'vitest';
import { busyReasonOf, watchBusy } from './busy-watch';

function fakeHost(answer: Promise<unknown>) {
  const listeners: Array<(payload: unknown) => void> = [];
  const scope = {
    __LIMBERLY_BRIDGE__: {
      invoke: vi.fn(() => answer),
      transformCallback: vi.fn(),
      unregisterCallback: vi.fn(),
      listen: (_name: string, listener: (payload: unknown) => void) => {
        listeners.push(listener);
        return () => listeners.splice(listeners.indexOf(listener), 1);
      },
    },
  };
  return { scope, send: (payload: unknown) => listeners.forEach((listener) => listener(payload)), listeners };
}

describe('watchBusy', () => {
  it('reads the payloads strictly', () => {
    expect(busyReasonOf({ busy: true, reason: 'call' })).toBe('call');
    expect(busyReasonOf({ busy: false })).toBeNull();
    for (const bad of [null, 'busy', { busy: true }, { busy: true, reason: 'lunch' }, { busy: 'false' }]) {
      expect(busyReasonOf(bad)).toBeUndefined();
    }
  });

  it('asks the state once, follows events, and lets a newer event win over a late answer', async () => {
    let answer!: (payload: unknown) => void;
    const host = fakeHost(new Promise((resolve) => (answer = resolve)));
    const target = { busyStarted: vi.fn(), busyEnded: vi.fn() };
    const stop = watchBusy(target, host.scope);
    expect(host.scope.__LIMBERLY_BRIDGE__.invoke).toHaveBeenCalledWith('busy_state');
    host.send({ busy: true, reason: 'fullscreen' });
    answer({ busy: false });
    await Promise.resolve();
    expect(target.busyStarted).toHaveBeenCalledWith('fullscreen');
    expect(target.busyEnded).not.toHaveBeenCalled();
    host.send({ busy: false });
    expect(target.busyEnded).toHaveBeenCalledOnce();
    stop();
    expect(host.listeners).toHaveLength(0);
  });

  it('takes the answer when no event came first, with the reasons the host can see', async () => {
    const host = fakeHost(Promise.resolve({ busy: true, reason: 'dnd', watching: ['dnd', 'lunch', 'call', 'call'] }));
    const target = { busyStarted: vi.fn(), busyEnded: vi.fn() };
    const seen = vi.fn();
    watchBusy(target, host.scope, seen);
    await Promise.resolve();
    expect(target.busyStarted).toHaveBeenCalledWith('dnd');
    expect(seen).toHaveBeenCalledWith(['call', 'dnd']);
    // An older host says nothing of it: nothing is claimed either way.
    const older = fakeHost(Promise.resolve({ busy: false, watching: 'all' }));
    const unsaid = vi.fn();
    watchBusy(target, older.scope, unsaid);
    await Promise.resolve();
    expect(unsaid).not.toHaveBeenCalled();
  });
});

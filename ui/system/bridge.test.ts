import { afterEach, describe, expect, it, vi } from 'vitest';
import { BRIDGE_GLOBAL, type BridgeGlobal } from './bridge-global';
import { Channel, invoke } from './bridge';

function installBridge() {
  const callbacks = new Map<number, (payload: unknown) => void>();
  let nextId = 7;
  const fake = {
    invoke: vi.fn(async (_cmd: string, _args?: Record<string, unknown>) => 'answer' as unknown),
    transformCallback: vi.fn((callback: (payload: unknown) => void) => {
      callbacks.set(nextId, callback);
      return nextId++;
    }),
    unregisterCallback: vi.fn((id: number) => callbacks.delete(id)),
  } satisfies BridgeGlobal;
  (globalThis as Record<string, unknown>)[BRIDGE_GLOBAL] = fake;
  const send = (id: number, payload: unknown) => callbacks.get(id)?.(payload);
  return { fake, callbacks, send };
}

afterEach(() => {
  delete (globalThis as Record<string, unknown>)[BRIDGE_GLOBAL];
});

describe('invoke', () => {
  it('passes the command and its arguments, a channel as its text, and hands back the answer', async () => {
    const { fake } = installBridge();
    const channel = new Channel();
    await expect(invoke('plugin:updater|download_and_install', { onEvent: channel, rid: 3 })).resolves.toBe('answer');
    expect(fake.invoke).toHaveBeenCalledWith('plugin:updater|download_and_install', {
      onEvent: `__CHANNEL__:${channel.id}`,
      rid: 3,
    });
    expect(JSON.stringify({ onEvent: channel })).toBe(`{"onEvent":"__CHANNEL__:${channel.id}"}`);
  });

  it("rejects with the host's error, and without a bridge", async () => {
    const { fake } = installBridge();
    fake.invoke.mockRejectedValueOnce(new Error('unknown command: foo'));
    await expect(invoke('foo')).rejects.toThrow('unknown command: foo');
    delete (globalThis as Record<string, unknown>)[BRIDGE_GLOBAL];
    await expect(invoke('close_notification')).rejects.toThrow('host bridge is not available');
  });
});

describe('Channel', () => {
  it('delivers messages in index order whatever order they arrive in, and lets go at the end mark', () => {
    const { fake, callbacks, send } = installBridge();
    const seen: unknown[] = [];
    const channel = new Channel<string>((message) => seen.push(message));
    const arrivals: [unknown, string[]][] = [
      [{ index: 2, message: 'c' }, []],
      [{ index: 4, end: true }, []],
      [{ index: 0, message: 'a' }, ['a']],
      [{ index: 0, message: 'a again' }, ['a']], // a repeat is not delivered twice
      [{ index: 3, message: 'd' }, ['a']],
      [{ index: 'x', message: 'junk' }, ['a']], // not a channel message
      [{ index: 1, message: 'b' }, ['a', 'b', 'c', 'd']],
    ];
    for (const [payload, expected] of arrivals) {
      expect(callbacks.has(channel.id)).toBe(true);
      send(channel.id, payload);
      expect(seen).toEqual(expected);
    }
    expect(fake.unregisterCallback).toHaveBeenCalledWith(channel.id);
    expect(callbacks.has(channel.id)).toBe(false);
  });

  it('lets go at once when the end mark comes last after every message', () => {
    const { callbacks, send } = installBridge();
    const seen: unknown[] = [];
    const channel = new Channel((message) => seen.push(message));
    send(channel.id, { index: 0, message: { event: 'Started' } });
    expect(callbacks.has(channel.id)).toBe(true);
    send(channel.id, { index: 1, end: true });
    expect([seen, callbacks.has(channel.id)]).toEqual([[{ event: 'Started' }], false]);
  });
});

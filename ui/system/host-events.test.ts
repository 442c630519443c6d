import { describe, expect, it, vi } from 'vitest';
import { onHostEvent } from './host-events';

describe('onHostEvent', () => {
  it('listens through the injected bridge and gives back its stop function', () => {
    const stop = vi.fn();
    const listen = vi.fn(() => stop);
    const listener = vi.fn();
    const scope = { __LIMBERLY_BRIDGE__: { invoke: vi.fn(), transformCallback: vi.fn(), unregisterCallback: vi.fn(), listen } };
    const unlisten = onHostEvent('away', listener, scope);
    expect(listen).toHaveBeenCalledWith('away', listener);
    unlisten();
    expect(stop).toHaveBeenCalledOnce();
  });

  it('is a no-op in a plain browser', () => {
    expect(() => onHostEvent('tray', () => {}, {})()).not.toThrow();
  });
});

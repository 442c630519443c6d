/**
 * The name and shape of the global the desktop host injects. Kept apart from bridge.ts so that
 * host detection, which every page runs, does not pull the bridge module into the main chunk.
 * The protocol itself is written down in bridge.ts.
 */

export const BRIDGE_GLOBAL = '__LIMBERLY_BRIDGE__';

export interface BridgeGlobal {
  invoke(cmd: string, args?: Record<string, unknown>, options?: Record<string, unknown>): Promise<unknown>;
  transformCallback(callback: (payload: unknown) => void, once?: boolean): number;
  unregisterCallback(id: number): void;
  /** Host events by name (see host-events.ts); returns the function that stops listening. */
  listen?(name: string, listener: (payload: unknown) => void): () => void;
}

/** The injected bridge, or undefined outside the desktop host. */
export function bridgeGlobal(scope: object = globalThis): BridgeGlobal | undefined {
  const candidate = (scope as Record<string, unknown>)[BRIDGE_GLOBAL];
  return typeof candidate === 'object' && candidate !== null ? (candidate as BridgeGlobal) : undefined;
}

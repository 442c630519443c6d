/**
 * Events from the desktop host: the user left or came back, a call began, a tray item was
 * chosen. The host keeps a closed table of event names (host/src/host_events.cpp) and delivers
 * each event's JSON payload to the listeners of its name; the page decides what follows.
 *
 * An event sent while nobody listens is gone: a source whose state matters also answers a
 * command that reads it, so a page that starts late asks once and then listens.
 */
import { bridgeGlobal } from './bridge-global';

export type HostEventName = 'away' | 'busy' | 'tray';

/**
 * Calls `listener` with each payload of `name` the host sends; returns the function that stops
 * it. Outside the desktop host nothing is ever sent, and the returned function does nothing.
 */
export function onHostEvent(name: HostEventName, listener: (payload: unknown) => void, scope: object = globalThis): () => void {
  const bridge = bridgeGlobal(scope);
  if (!bridge || typeof bridge.listen !== 'function') return () => {};
  return bridge.listen(name, listener);
}

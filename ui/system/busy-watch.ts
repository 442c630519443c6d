/**
 * Tells the break cycle when the desktop reports the user busy (a call, a full-screen window, Do
 * Not Disturb) and when that ends. The host sends a "busy" event at each change and answers
 * `busy_state` with the same payload ({busy: false} or {busy: true, reason}), which the page asks
 * once at start, since events sent before it listened are gone. That answer also says which
 * reasons this desktop lets the host see ("watching"), so the settings can say so.
 */
import { BUSY_REASONS, isBusyReason, type BusyReason } from '../cycle/break-hold';
import { bridgeGlobal } from './bridge-global';
import { onHostEvent } from './host-events';

export interface BusyTarget {
  busyStarted(reason: BusyReason): void;
  busyEnded(): void;
}

/** The reason a payload names, null for "free", undefined for anything that is neither. */
export function busyReasonOf(payload: unknown): BusyReason | null | undefined {
  if (typeof payload !== 'object' || payload === null) return undefined;
  const { busy, reason } = payload as Record<string, unknown>;
  if (busy === false) return null;
  return busy === true && isBusyReason(reason) ? reason : undefined;
}

/** The reasons the host can see, from a `busy_state` answer; null when it does not say. */
export function watchedReasonsOf(payload: unknown): BusyReason[] | null {
  if (typeof payload !== 'object' || payload === null) return null;
  const { watching } = payload as Record<string, unknown>;
  if (!Array.isArray(watching)) return null;
  return BUSY_REASONS.filter((reason) => watching.includes(reason));
}

/**
 * Follows the host's busy reports until the returned function is called; outside the desktop
 * host it does nothing. `onWatching` hears which reasons the host can see.
 */
export function watchBusy(
  target: BusyTarget,
  scope: object = globalThis,
  onWatching?: (reasons: BusyReason[]) => void,
): () => void {
  let live = true;
  let heard = false;
  const apply = (payload: unknown) => {
    const reason = busyReasonOf(payload);
    if (reason === undefined || !live) return;
    if (reason === null) target.busyEnded();
    else target.busyStarted(reason);
  };
  const stop = onHostEvent(
    'busy',
    (payload) => {
      heard = true;
      apply(payload);
    },
    scope,
  );
  // An event that arrived first is newer than any answer still on its way.
  bridgeGlobal(scope)
    ?.invoke('busy_state')
    .then(
      (payload) => {
        const watched = watchedReasonsOf(payload);
        if (watched && live) onWatching?.(watched);
        if (!heard) apply(payload);
      },
      () => {},
    );
  return () => {
    live = false;
    stop();
  };
}

/**
 * Holding a break while the user is busy: in a call, in front of a full-screen window, or with
 * Do Not Disturb on. A break that comes due then is not announced (no tone, no notification)
 * but held; one minute after the last reason ends it is announced as usual. A hold never lasts
 * longer than half an hour of its own: then the break is announced without the tone, so that a
 * break is never lost to a call that does not end (or a watch that never says it ended).
 *
 * Pure rules over plain records; the break cycle keeps the record, stores it, and arms one
 * wake-up at `holdWakeAt`.
 */
import type { LocalStore } from '../core/local-store';

export const BUSY_REASONS = ['call', 'fullscreen', 'dnd'] as const;
export type BusyReason = (typeof BUSY_REASONS)[number];

/**
 * Why a due break waits unannounced, as the dial and the tray name it: one of the busy reasons,
 * or the user away from the computer (away-rule.ts), whose return decides.
 */
export type HeldReason = BusyReason | 'away';

/** How long after the last reason ends the held break is announced. */
export const HOLD_RELEASE_MS = 60000;
/** The longest a break is held; then it is announced silently. */
export const HOLD_LIMIT_MS = 30 * 60000;

export const HOLD_KEY = 'lb.breakHold';

/** A break that came due while the user was busy and has not been announced yet. */
export interface BreakHold {
  /** When the break came due. */
  since: number;
  /** The reason the dial names: the current one, or the last one during the minute after it. */
  reason: BusyReason;
  /** When the user stopped being busy; absent while a reason lasts. */
  freeSince?: number;
}

/** How a held break is finally announced: as usual, or with the notification alone. */
export type HoldRelease = 'announce' | 'silent';

export const isBusyReason = (value: unknown): value is BusyReason => BUSY_REASONS.includes(value as BusyReason);

/** The hold a break that comes due now starts, or null when it is announced at once. */
export function holdAtBreak(enabled: boolean, busy: BusyReason | null, now: number): BreakHold | null {
  return enabled && busy !== null ? { since: now, reason: busy } : null;
}

/** The hold after the user's busy state changed: a new reason replaces the shown one and stops the release. */
export function holdAfterBusyChange(hold: BreakHold, busy: BusyReason | null, now: number): BreakHold {
  if (busy !== null) return { since: hold.since, reason: busy };
  return hold.freeSince === undefined ? { ...hold, freeSince: now } : hold;
}

/** The moment the hold ends by itself: a minute after the user became free, or at the limit. */
export function holdWakeAt(hold: BreakHold): number {
  const limit = hold.since + HOLD_LIMIT_MS;
  return hold.freeSince === undefined ? limit : Math.min(limit, hold.freeSince + HOLD_RELEASE_MS);
}

/** How the hold ends at `now`, or null while it lasts: whichever of the release and the limit came first. */
export function holdReleaseAt(hold: BreakHold, now: number): HoldRelease | null {
  if (now < holdWakeAt(hold)) return null;
  const release = hold.freeSince === undefined ? Infinity : hold.freeSince + HOLD_RELEASE_MS;
  return release <= hold.since + HOLD_LIMIT_MS ? 'announce' : 'silent';
}

/** The stored hold, when it is whole; anything else is no hold. A start in the future is pulled back to now. */
export function loadHold(store: LocalStore, now: number): BreakHold | null {
  const stored = store.readJson(HOLD_KEY, null) as Record<string, unknown> | null;
  if (!stored || typeof stored !== 'object') return null;
  const { since, reason, freeSince } = stored;
  if (typeof since !== 'number' || !Number.isFinite(since) || !isBusyReason(reason)) return null;
  const hold: BreakHold = { since: Math.min(since, now), reason };
  if (typeof freeSince === 'number' && Number.isFinite(freeSince)) hold.freeSince = Math.min(freeSince, now);
  return hold;
}

/** Written on every change; no hold is written as an empty record, since keys are never deleted. */
export function saveHold(store: LocalStore, hold: BreakHold | null): void {
  store.writeJson(HOLD_KEY, hold ?? {});
}

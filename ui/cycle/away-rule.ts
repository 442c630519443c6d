/**
 * Time away from the computer counts as the break.
 *
 * The desktop reports when the user left (the lock, sleep, or the last input before five minutes
 * without any) and when they came back. While they are away a break that comes due waits,
 * unannounced: a tone in an empty room helps nobody and a notification would greet them as stale
 * news. Back after at least the threshold (the break's own length, never under two minutes), the
 * absence was the break: a fresh working period starts and the log is left alone, since nothing
 * was exercised. Back sooner, the break that waited is announced now. A running break is never
 * touched: its steps keep wall-clock time as they always do.
 *
 * Reading at the desk is not being away, so idleness counts only after five minutes: a break that
 * comes due sooner is announced as usual, and should the user turn out to have been away since
 * before it, the return withdraws it like any alert raised before an absence.
 *
 * Pure state and decisions; the cycle's owner carries them out.
 */
import type { Phase } from '../core/break-timer';

/**
 * How long without input the host waits before it calls idleness an absence (the usual
 * screen-blanking delay; host/src/away_tracker.cpp). The setting's help line names it.
 */
export const IDLE_AWAY_MS = 5 * 60000;

/** However short the break, a shorter absence is a coffee, not a rest. */
export const AWAY_MIN_MS = 2 * 60000;

export function awayThresholdMs(exerciseMinutes: number): number {
  return Math.max(exerciseMinutes * 60000, AWAY_MIN_MS);
}

/** What coming back does: the absence was the break, a waiting break is announced, or nothing. */
export type BackOutcome = 'rest' | 'announce' | 'nothing';

export interface AwayInputs {
  /** The user's setting; off, the cycle runs as if nobody ever left. */
  enabled: boolean;
  phase: Phase;
  thresholdMs: number;
}

/** Phases in which the user is between breaks, so an absence can stand in for one. */
const restable = (phase: Phase) => phase === 'working' || phase === 'snoozed' || phase === 'alert';

export class AwayRule {
  private since: number | null = null;
  /** A break came due while away and was not announced. */
  private held = false;

  get away(): boolean {
    return this.since !== null;
  }

  /** A break came due while away and waits, unannounced, for the return. */
  get holding(): boolean {
    return this.held;
  }

  /** The user left at `since`; a second report while away keeps the earlier start. */
  started(since: number): void {
    this.since = this.since === null ? since : Math.min(this.since, since);
  }

  /** A break has come due: true when it must wait for the user's return instead of being announced. */
  holdsBreak(enabled: boolean): boolean {
    if (!enabled || this.since === null) return false;
    this.held = true;
    return true;
  }

  /**
   * The user came back at `at` from an absence that began at `since` (the host says; a page that
   * missed the start has only this). What the cycle must do now.
   */
  ended(at: number, since: number | undefined, { enabled, phase, thresholdMs }: AwayInputs): BackOutcome {
    const from = since ?? this.since ?? at;
    const held = this.held;
    this.since = null;
    this.held = false;
    if (enabled && restable(phase) && at - from >= thresholdMs) return 'rest';
    return held && phase === 'alert' ? 'announce' : 'nothing';
  }

  /** The setting was turned off: true when a break was waiting and must be announced now. */
  release(): boolean {
    const held = this.held;
    this.held = false;
    return held;
  }
}

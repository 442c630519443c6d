/**
 * The phase machine of the break cycle, timed against the wall clock.
 *
 * Each timed phase stores the moment it ends, and the record is written after
 * every change, so a restart resumes where the cycle stood and a phase that
 * ran out meanwhile ends as soon as the timer starts. The timer knows nothing
 * of exercises, sounds or notifications: it tells its owner when a break is
 * due and when an exercise step ends.
 */

import { systemClock, systemScheduler, type Cancel, type Clock, type Scheduler } from './clock';
import type { LocalStore, StoredObject } from './local-store';

export const PHASES = ['idle', 'working', 'alert', 'snoozed', 'exercising', 'back'] as const;
export type Phase = (typeof PHASES)[number];

export interface TimerState {
  phase: Phase;
  /** Wall-clock end of a timed phase; null for idle, alert and back. */
  endsAt: number | null;
  /** Full length of a timed phase; 0 for idle, alert and back. */
  durationMs: number;
  /** Only on exercising records: the step within the break, from 0. */
  step?: number;
}

/** What the owner supplies; it may change any of it at any moment. */
export interface BreakTimerInputs {
  workMs: number;
  exerciseMs: number;
  perBreak: number;
  autoWork: boolean;
  onBreak: () => void;
  /** `last` is true when the step that ended was the last of the break. */
  onExerciseEnd: (last: boolean) => void;
}

/** The record and the countdown derived from the last clock reading. */
export interface TimerView {
  phase: Phase;
  endsAt: number | null;
  durationMs: number;
  step: number;
  remainingMs: number;
  progress: number;
}

export const TICK_MS = 250;

/** The snooze lengths the break offers: 1, 3 and 5 minutes. */
export const SNOOZE_MS = [60000, 180000, 300000] as const;

function untimed(phase: 'idle' | 'alert' | 'back'): TimerState {
  return { phase, endsAt: null, durationMs: 0 };
}

/** A length the cycle can run: anything but a positive finite number ends at once. */
function length(ms: number): number {
  return Number.isFinite(ms) && ms > 0 ? ms : 0;
}

function timed(phase: 'working' | 'snoozed', now: number, ms: number): TimerState {
  const durationMs = length(ms);
  return { phase, endsAt: now + durationMs, durationMs };
}

function exercising(step: number, now: number, ms: number): TimerState {
  const durationMs = length(ms);
  return { phase: 'exercising', endsAt: now + durationMs, durationMs, step };
}

function finiteOrNull(value: unknown): number | null {
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

/**
 * The record to take from what `lb.timer` held at start. A known phase is
 * kept, an unknown one gives idle. Fields the phase cannot use are dropped,
 * and a timed record is mended so that it always ends:
 * - an end that is not a number is unknown, so the phase counts as run out
 *   and ends at once, as any record whose end has passed does;
 * - a length that is not a non-negative number becomes the time still left;
 * - an end further ahead than the phase's own length (the clock was set
 *   back since it was stored) moves to one full length from now.
 */
export function restoreTimerState(stored: StoredObject | null, now: number): TimerState {
  const phase = PHASES.find((name) => name === stored?.phase);
  if (!stored || !phase) return untimed('idle');
  if (phase === 'idle' || phase === 'alert' || phase === 'back') return untimed(phase);

  const storedEnd = finiteOrNull(stored.endsAt);
  const storedLength = finiteOrNull(stored.durationMs);
  const endsAt = storedEnd ?? now;
  const durationMs =
    storedLength !== null && storedLength >= 0 ? storedLength : storedEnd === null ? 0 : Math.max(0, endsAt - now);
  const record: TimerState = { phase, endsAt: Math.min(endsAt, now + durationMs), durationMs };
  if (phase === 'exercising') {
    const step = finiteOrNull(stored.step);
    record.step = step !== null && step > 0 ? Math.floor(step) : 0;
  }
  return record;
}

export interface BreakTimerOptions {
  store: LocalStore;
  clock?: Clock;
  scheduler?: Scheduler;
}

export class BreakTimer {
  private record: TimerState = untimed('idle');
  private inputs: BreakTimerInputs;
  private readonly store: LocalStore;
  private readonly clock: Clock;
  private readonly scheduler: Scheduler;
  private reading: number;
  private cancelWake: Cancel | undefined;
  private cancelTick: Cancel | undefined;
  private started = false;
  private disposed = false;
  private visible = true;
  /** Counts record changes, so a step end can tell whether its callback already moved the cycle on. */
  private revision = 0;
  private current: TimerView;
  private listeners: Array<() => void> = [];

  constructor(inputs: BreakTimerInputs, options: BreakTimerOptions) {
    this.inputs = { ...inputs };
    this.store = options.store;
    this.clock = options.clock ?? systemClock;
    this.scheduler = options.scheduler ?? systemScheduler;
    this.reading = this.clock.now();
    this.current = this.derive();
  }

  /**
   * Takes the stored record and writes it back. Restoring calls no callback:
   * a timed record that has run out ends through its wake-up, due at once,
   * so it ends exactly once however long ago it ran out.
   */
  start(): void {
    if (this.started || this.disposed) return;
    this.started = true;
    this.reading = this.clock.now();
    this.setRecord(restoreTimerState(this.store.loadTimerState(), this.reading));
    this.restartTick();
    this.publish();
  }

  /** Cancels the wake-up and the tick; the stored record stays for the next start. */
  dispose(): void {
    this.disposed = true;
    this.cancelWake?.();
    this.cancelTick?.();
    this.cancelWake = this.cancelTick = undefined;
    this.listeners = [];
  }

  /**
   * Whether anyone can see the countdown. The 250 ms tick only serves the display, so it stops
   * while the page is hidden (most of a working day, behind other windows) and catches up at
   * once when it is shown again; the wake-up that ends the phase runs either way.
   */
  setVisible(visible: boolean): void {
    if (visible === this.visible || this.disposed) return;
    this.visible = visible;
    if (visible) {
      this.reading = this.clock.now();
      this.publish();
    }
    this.restartTick();
  }

  /** Takes new inputs. The pending wake-up is armed again from the stored end, which never moves. */
  setInputs(inputs: Partial<BreakTimerInputs>): void {
    this.inputs = { ...this.inputs, ...inputs };
    this.armWake();
  }

  get view(): TimerView {
    return this.current;
  }

  get state(): TimerState {
    return { ...this.record };
  }

  /** Calls `listener` after every change of the record and every clock reading. */
  subscribe(listener: () => void): () => void {
    this.listeners.push(listener);
    return () => {
      this.listeners = this.listeners.filter((l) => l !== listener);
    };
  }

  startWork(): void {
    this.reading = this.clock.now();
    this.replace(timed('working', this.reading, this.inputs.workMs));
  }

  go(): void {
    this.reading = this.clock.now();
    this.replace(exercising(0, this.reading, this.inputs.exerciseMs));
  }

  snooze(ms: number): void {
    this.reading = this.clock.now();
    this.replace(timed('snoozed', this.reading, ms));
  }

  /**
   * Ends the running step now, as if its time had run out. Outside a break
   * there is no step to end, and logging one as done would be wrong.
   */
  finishExercise(): void {
    if (this.record.phase !== 'exercising') return;
    this.reading = this.clock.now();
    this.endStep();
  }

  stop(): void {
    this.replace(untimed('idle'));
  }

  private replace(next: TimerState): void {
    this.setRecord(next);
    this.publish();
  }

  private setRecord(next: TimerState): void {
    const endMoved = next.endsAt !== this.record.endsAt;
    this.record = next;
    this.revision++;
    this.store.saveTimerState(next);
    this.armWake();
    if (endMoved) this.restartTick();
  }

  private armWake(): void {
    this.cancelWake?.();
    this.cancelWake = undefined;
    const { endsAt } = this.record;
    if (endsAt === null || this.disposed) return;
    this.cancelWake = this.scheduler.after(Math.max(0, endsAt - this.clock.now()), () => this.wake());
  }

  private restartTick(): void {
    this.cancelTick?.();
    this.cancelTick = undefined;
    if (this.record.endsAt === null || this.disposed || !this.visible) return;
    this.cancelTick = this.scheduler.every(TICK_MS, () => {
      this.reading = this.clock.now();
      this.publish();
    });
  }

  private wake(): void {
    this.cancelWake = undefined;
    this.reading = this.clock.now();
    const { phase } = this.record;
    if (phase === 'working' || phase === 'snoozed') {
      this.setRecord(untimed('alert'));
      try {
        this.inputs.onBreak();
      } finally {
        this.publish();
      }
    } else if (phase === 'exercising') {
      this.endStep();
    }
  }

  /**
   * The owner hears of the step end before the next record is set. A callback
   * that throws must not leave the cycle stuck on a step that has run out, so
   * the transition completes before its error goes on.
   */
  private endStep(): void {
    const step = this.record.step ?? 0;
    // Written as "not before the end" so that a perBreak that is not a number ends the break.
    const last = !(step + 1 < this.inputs.perBreak);
    const revision = this.revision;
    try {
      this.inputs.onExerciseEnd(last);
    } finally {
      // An owner that replaced the record from inside its callback has the last word.
      if (this.revision === revision) {
        if (!last) this.setRecord(exercising(step + 1, this.reading, this.inputs.exerciseMs));
        else if (this.inputs.autoWork) this.setRecord(timed('working', this.reading, this.inputs.workMs));
        else this.setRecord(untimed('back'));
      }
      this.publish();
    }
  }

  private derive(): TimerView {
    const { phase, endsAt, durationMs } = this.record;
    const remainingMs = endsAt === null ? 0 : Math.max(0, endsAt - this.reading);
    return {
      phase,
      endsAt,
      durationMs,
      step: this.record.step ?? 0,
      remainingMs,
      progress: durationMs > 0 ? 1 - remainingMs / durationMs : 0,
    };
  }

  private publish(): void {
    this.current = this.derive();
    for (const listener of [...this.listeners]) listener();
  }
}

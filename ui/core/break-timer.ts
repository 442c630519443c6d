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
import { minuteRange } from './settings';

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

/**
 * While nobody sees the countdown, how often the wall clock is read. A page's timers stand
 * still while the machine sleeps, so the one-shot wake-up alone can come a whole period late;
 * this reading is what ends a phase that ran out during sleep. It touches nothing else.
 */
export const HIDDEN_CHECK_MS = 3000;

/** The snooze lengths the break offers: 1, 3 and 5 minutes. */
export const SNOOZE_MS = [60000, 180000, 300000] as const;

/** A length for each timed phase. */
export type PhaseLengths = Record<'working' | 'snoozed' | 'exercising', number>;

/** The longest each timed phase can be with any settings: nothing longer was ever written. */
export const LONGEST_MS: PhaseLengths = {
  working: minuteRange('workMinutes').max * 60000,
  snoozed: Math.max(...SNOOZE_MS),
  exercising: minuteRange('exerciseMinutes').max * 60000,
};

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
 * - a length longer than `LONGEST_MS` allows (given `lengths`, what the
 *   current settings give) becomes that length;
 * - an end further ahead than the phase's own length (the clock was set
 *   back since it was stored) moves to one full length from now.
 */
export function restoreTimerState(stored: StoredObject | null, now: number, lengths?: PhaseLengths): TimerState {
  const phase = PHASES.find((name) => name === stored?.phase);
  if (!stored || !phase) return untimed('idle');
  if (phase === 'idle' || phase === 'alert' || phase === 'back') return untimed(phase);

  const storedEnd = finiteOrNull(stored.endsAt);
  let storedLength = finiteOrNull(stored.durationMs);
  if (lengths && storedLength !== null && storedLength > LONGEST_MS[phase]) storedLength = length(lengths[phase]);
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
    const lengths = { working: this.inputs.workMs, snoozed: LONGEST_MS.snoozed, exercising: this.inputs.exerciseMs };
    this.setRecord(restoreTimerState(this.store.loadTimerState(), this.reading, lengths));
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
   * once when it is shown again; the wake-up that ends the phase runs either way, and the
   * hidden page's wall-clock check stands in for the tick's reading.
   */
  setVisible(visible: boolean): void {
    if (visible === this.visible || this.disposed) return;
    this.visible = visible;
    this.restartTick();
    if (visible) this.check();
  }

  /**
   * Reads the wall clock now: a phase that ran out ends, and one whose end lies further ahead
   * than its length (the clock went back) is moved to end one length from now. For the moments
   * the machine may have slept or the clock moved: the page shown again, the window focused.
   */
  check(): void {
    if (!this.started || this.disposed) return;
    this.reading = this.clock.now();
    if (!this.settle()) this.publish();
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

  /**
   * The break is due now rather than at the end of the working period (or of the snooze): the
   * same call to move as when that time runs out. Only those two phases wait for a break.
   */
  breakNow(): void {
    if (this.record.phase !== 'working' && this.record.phase !== 'snoozed') return;
    this.reading = this.clock.now();
    this.raiseAlert();
  }

  private raiseAlert(): void {
    this.setRecord(untimed('alert'));
    try {
      this.inputs.onBreak();
    } finally {
      this.publish();
    }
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
    if (this.record.endsAt === null || this.disposed) return;
    if (this.visible) {
      this.cancelTick = this.scheduler.every(TICK_MS, () => this.check());
    } else {
      // No publishing here unless the record changes: nobody looks, and drawing is the cost.
      this.cancelTick = this.scheduler.every(HIDDEN_CHECK_MS, () => {
        this.reading = this.clock.now();
        this.settle();
      });
    }
  }

  /**
   * Holds the record to the last clock reading; true when it changed (and was published). The
   * countdown never shows more than the phase's length, and a phase ends when it reaches zero.
   */
  private settle(): boolean {
    const { endsAt, durationMs } = this.record;
    if (endsAt === null) return false;
    if (this.reading >= endsAt) {
      this.wake();
      return true;
    }
    if (endsAt - this.reading > durationMs) {
      this.setRecord({ ...this.record, endsAt: this.reading + durationMs });
      this.publish();
      return true;
    }
    return false;
  }

  private wake(): void {
    this.cancelWake = undefined;
    this.reading = this.clock.now();
    const { phase, endsAt } = this.record;
    // The page's timers and the wall clock part when the clock is set back: not due yet.
    if (endsAt !== null && this.reading < endsAt) {
      if (!this.settle()) this.armWake();
      return;
    }
    if (phase === 'working' || phase === 'snoozed') {
      this.raiseAlert();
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

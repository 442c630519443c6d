import type { Cancel, Clock, Scheduler } from './clock';

interface Task {
  due: number;
  order: number;
  run: () => void;
  /** Repeat period, for tasks from `every`. */
  period?: number;
}

/**
 * A clock and scheduler that move only when told to, for tests: `advance`
 * runs every task that falls due on the way, in time order, with `now()`
 * reading each task's due moment while it runs.
 *
 * Two time bases, as on a real machine: the timers' own time, and the wall
 * clock, which `jump` moves alone, as sleep or a clock change does.
 */
export class ManualClock implements Clock, Scheduler {
  private time: number;
  /** How far the wall clock stands from the timers' time. */
  private wallOffset = 0;
  private tasks: Task[] = [];
  private counter = 0;

  constructor(start = 0) {
    this.time = start;
  }

  now(): number {
    return this.time + this.wallOffset;
  }

  after(ms: number, run: () => void): Cancel {
    return this.add({ due: this.time + Math.max(0, ms), order: this.counter++, run });
  }

  every(ms: number, run: () => void): Cancel {
    const period = Math.max(1, ms);
    return this.add({ due: this.time + period, order: this.counter++, run, period });
  }

  /** Moves time forward by `ms`, running what falls due; `advance(0)` runs what is due now. */
  advance(ms: number): void {
    const target = this.time + ms;
    for (;;) {
      const next = this.nextDue();
      if (!next || next.due > target) break;
      this.time = next.due;
      if (next.period === undefined) this.remove(next);
      else next.due += next.period;
      next.run();
    }
    this.time = target;
  }

  /** Moves the wall clock without running anything, as a restart or a clock change does. */
  set(time: number): void {
    this.time = time - this.wallOffset;
  }

  /**
   * Moves the wall clock by `ms` (back when negative) while every pending timer keeps the time
   * it has left: a machine that slept `ms`, or a clock that was set.
   */
  jump(ms: number): void {
    this.wallOffset += ms;
  }

  /** Pending one-shot and repeating tasks. */
  pending(): { once: number; repeating: number } {
    const repeating = this.tasks.filter((task) => task.period !== undefined).length;
    return { once: this.tasks.length - repeating, repeating };
  }

  private add(task: Task): Cancel {
    this.tasks.push(task);
    return () => this.remove(task);
  }

  private remove(task: Task): void {
    this.tasks = this.tasks.filter((t) => t !== task);
  }

  private nextDue(): Task | undefined {
    let best: Task | undefined;
    for (const task of this.tasks) {
      if (!best || task.due < best.due || (task.due === best.due && task.order < best.order)) best = task;
    }
    return best;
  }
}

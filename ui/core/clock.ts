/**
 * Wall clock and timers, injected so that the break cycle can be driven by a
 * manual clock in tests and by the page's timers in the program.
 */

export interface Clock {
  /** Milliseconds since the Unix epoch. */
  now(): number;
}

export type Cancel = () => void;

export interface Scheduler {
  /** Runs `task` once, `ms` milliseconds from now. */
  after(ms: number, task: () => void): Cancel;
  /** Runs `task` every `ms` milliseconds until cancelled. */
  every(ms: number, task: () => void): Cancel;
}

export const systemClock: Clock = { now: () => Date.now() };

interface TimerHost {
  setTimeout(task: () => void, ms: number): unknown;
  clearTimeout(id: unknown): void;
  setInterval(task: () => void, ms: number): unknown;
  clearInterval(id: unknown): void;
}

// Larger delays overflow the page's timer and fire at once.
const LONGEST_DELAY = 2 ** 31 - 1;

/** The page's timers, looked up at each call so that test doubles installed later take effect. */
export const systemScheduler: Scheduler = {
  after(ms, task) {
    const host = globalThis as unknown as TimerHost;
    let id: unknown;
    let left = Math.max(0, ms);
    const arm = () => {
      const wait = Math.min(left, LONGEST_DELAY);
      left -= wait;
      id = host.setTimeout(left > 0 ? arm : task, wait);
    };
    arm();
    return () => host.clearTimeout(id);
  },
  every(ms, task) {
    const host = globalThis as unknown as TimerHost;
    const id = host.setInterval(task, ms);
    return () => host.clearInterval(id);
  },
};

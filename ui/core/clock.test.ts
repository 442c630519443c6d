import { afterEach, describe, expect, it, vi } from 'vitest';
import { systemClock, systemScheduler } from './clock';

describe('systemScheduler', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it('waits out delays longer than the page timer can hold, and cancels', () => {
    vi.useFakeTimers();
    const long = 2 ** 31 + 5000;
    const fired: number[] = [];
    systemScheduler.after(long, () => fired.push(Date.now()));
    const cancel = systemScheduler.after(10, () => fired.push(-1));
    cancel();
    const start = Date.now();
    vi.advanceTimersByTime(long - 1);
    expect(fired).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(fired).toEqual([start + long]);
  });

  it('repeats until cancelled, reading the wall clock', () => {
    vi.useFakeTimers({ now: 1000 });
    let count = 0;
    const cancel = systemScheduler.every(250, () => count++);
    vi.advanceTimersByTime(1000);
    cancel();
    vi.advanceTimersByTime(1000);
    expect(count).toBe(4);
    expect(systemClock.now()).toBe(3000);
  });
});

import { useLayoutEffect, useState } from 'preact/hooks';
import type { TimerView } from '../core/break-timer';
import type { BreakCycle, CycleSnapshot } from '../cycle/break-cycle';

/**
 * Reads a value of the cycle and draws the calling component again whenever it is replaced.
 * The subscription is taken before the first paint, and the value read again there, so a change
 * between the first draw and the subscription is not missed.
 */
function useCycleValue<T>(read: () => T, subscribe: (listener: () => void) => () => void): T {
  const [value, setValue] = useState(read);
  useLayoutEffect(() => {
    setValue(read);
    return subscribe(() => setValue(read));
  }, [subscribe]);
  return value;
}

/** The cycle's snapshot: phase, step, plan, today's list, settings and permission. */
export function useCycle(cycle: BreakCycle): CycleSnapshot {
  const [subscribe] = useState(() => (listener: () => void) => cycle.subscribe(listener));
  return useCycleValue(() => cycle.state, subscribe);
}

/** The countdown, which changes with every tick: only the dial should call this. */
export function useCountdown(cycle: BreakCycle): TimerView {
  const [subscribe] = useState(() => (listener: () => void) => cycle.subscribeCountdown(listener));
  return useCycleValue(() => cycle.countdown, subscribe);
}

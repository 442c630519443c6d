// What the hidden window's wall-clock check costs: one clock reading and two comparisons, run
// every HIDDEN_CHECK_MS while a timed phase runs behind other windows. It draws nothing and
// tells no listener unless the phase ends.
// Run: npx vitest bench --run --project unit tools/bench/hidden-check.bench.ts

import { bench, describe } from 'vitest';
import { BreakTimer, HIDDEN_CHECK_MS } from '../../ui/core/break-timer';
import type { Scheduler } from '../../ui/core/clock';
import { LocalStore, MemoryStorage } from '../../ui/core/local-store';

// The repeating tasks the timer asks for, to be run by hand.
const repeating: Array<{ ms: number; task: () => void }> = [];
const scheduler: Scheduler = {
  after: () => () => {},
  every(ms, task) {
    const entry = { ms, task };
    repeating.push(entry);
    return () => repeating.splice(repeating.indexOf(entry), 1);
  },
};
const noop = () => {};
const timer = new BreakTimer(
  { workMs: 30 * 60000, exerciseMs: 120000, perBreak: 1, autoWork: false, onBreak: noop, onExerciseEnd: noop },
  { store: new LocalStore(new MemoryStorage()), scheduler },
);
timer.start();
timer.setVisible(false);
timer.startWork();
let published = 0;
timer.subscribe(() => published++);
const check = repeating.find((entry) => entry.ms === HIDDEN_CHECK_MS)!.task;

{
  for (let i = 0; i < 1000; i++) check();
  console.log(
    `hidden window, working: ${repeating.length} repeating task every ${HIDDEN_CHECK_MS} ms ` +
      `= ${(3600000 / HIDDEN_CHECK_MS).toFixed(0)} wake-ups an hour; listener calls over 1000 checks: ${published}`,
  );
}

describe('hidden wall-clock check', () => {
  bench('one check while working (nothing due)', check);
});

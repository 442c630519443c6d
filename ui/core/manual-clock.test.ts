import { expect, it } from 'vitest';
import { ManualClock } from './manual-clock';

it('runs due tasks in time order, each at its own moment, including tasks they schedule', () => {
  const clock = new ManualClock(100);
  const log: string[] = [];
  const at = (name: string) => () => log.push(`${name}@${clock.now()}`);
  clock.after(50, at('b'));
  clock.after(0, at('a'));
  const cancel = clock.after(20, at('cancelled'));
  const stopTick = clock.every(40, () => {
    at('tick')();
    if (clock.now() === 180) clock.after(5, at('nested'));
  });
  cancel();

  clock.advance(0);
  expect(log).toEqual(['a@100']);
  clock.advance(100);
  expect(log).toEqual(['a@100', 'tick@140', 'b@150', 'tick@180', 'nested@185']);
  expect(clock.now()).toBe(200);
  expect(clock.pending()).toEqual({ once: 0, repeating: 1 });

  stopTick();
  clock.set(10000);
  clock.advance(1000);
  expect(log).toHaveLength(5);
});

it('jumps the wall clock while pending timers keep the time they have left, as in sleep', () => {
  const clock = new ManualClock(0);
  const log: number[] = [];
  clock.after(1000, () => log.push(clock.now()));
  clock.jump(3600000);
  expect(clock.now()).toBe(3600000);
  clock.advance(999);
  expect(log).toEqual([]);
  clock.advance(1);
  expect(log).toEqual([3601000]);
  clock.jump(-7200000);
  expect(clock.now()).toBe(-3599000);
});

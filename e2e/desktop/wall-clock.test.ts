// The real host with its wall clock moved by libfaketime, as when the machine sleeps or its clock
// is set: only the wall clock moves (monotonic time, which the page's timers run on, is left
// alone), so the page's one-shot wake-up stays minutes away and only its readings of the wall
// clock can end the phase.
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, expect, it } from 'vitest';
import { type RunningHost, startHost, waitForPage } from '../support/desktop-host';

const LIBFAKETIME = '/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1';
const home = mkdtempSync(join(tmpdir(), 'limberly-clock-'));
const offsetFile = join(home, 'offset');
let running: RunningHost | undefined;

afterAll(async () => {
  await running?.stop();
  rmSync(home, { recursive: true, force: true });
});

/** Sets how far the host's wall clock stands from the real one, in seconds. */
const setOffset = (seconds: number) => writeFileSync(offsetFile, `${seconds >= 0 ? '+' : ''}${seconds}`);

/** Polls the page until `script` returns true; the deadline is far below the minutes the wake-up would take. */
async function eventually(script: string, what: string): Promise<void> {
  const deadline = Date.now() + 30000;
  while (!(await running!.session.execute<boolean>(script))) {
    if (Date.now() > deadline) throw new Error(`never happened: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

it.skipIf(!existsSync(LIBFAKETIME))('calls a break that ran out while the machine slept, and holds the readout when the clock goes back', async () => {
  setOffset(0);
  running = await startHost({
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    LD_PRELOAD: LIBFAKETIME,
    FAKETIME_TIMESTAMP_FILE: offsetFile,
    // The offset file is read again at most a second after it changes.
    FAKETIME_CACHE_DURATION: '1',
    FAKETIME_DONT_FAKE_MONOTONIC: '1',
  });
  const { session } = running;
  await waitForPage(session);
  // Ten minutes of a working period left: the page's wake-up is ten minutes of timer time away.
  await session.execute(
    `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() + 600000, durationMs: 1800000 }))`,
  );
  await session.navigate('app://main/');
  await waitForPage(session);
  expect(await session.execute('return document.title')).toBe('Limberly');

  // An hour of sleep.
  setOffset(3600);
  await eventually(`return document.title === '⏰ Time to move!'`, 'the break is called after waking');
  expect(await session.execute(`return JSON.parse(localStorage.getItem('lb.timer')).phase`)).toBe('alert');

  // A full working period, then the clock goes back the hour: the end moves to one length from now.
  await session.execute(
    `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() + 1800000, durationMs: 1800000 }))`,
  );
  await session.navigate('app://main/');
  await waitForPage(session);
  const seededEnd = await session.execute<number>(`return JSON.parse(localStorage.getItem('lb.timer')).endsAt`);
  setOffset(0);
  await eventually(
    `const t = JSON.parse(localStorage.getItem('lb.timer'));
     return t.endsAt < ${seededEnd} - 1800000 && t.endsAt - Date.now() <= t.durationMs`,
    'the end is pulled back within one length',
  );
  const readout = await session.execute<string>(`return document.querySelector('.ring-time').textContent`);
  expect(readout <= '30:00').toBe(true);
  expect(await session.execute(`return JSON.parse(localStorage.getItem('lb.timer')).phase`)).toBe('working');
  expect(running.stderr()).not.toMatch(/CRITICAL|Segmentation/);
});

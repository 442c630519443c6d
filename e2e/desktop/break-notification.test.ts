// The break notification from the page's own break cycle to the session's notification server.
import type { ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { displayedCount, history, startDunst } from '../support/notification-server';

const home = mkdtempSync(join(tmpdir(), 'limberly-break-'));
let dunst: ChildProcess | undefined;
let running: RunningHost | undefined;

beforeAll(async () => {
  dunst = await startDunst();
});
afterAll(async () => {
  await running?.stop();
  dunst?.kill('SIGTERM');
  rmSync(home, { recursive: true, force: true });
});

/** Polls a condition that an asynchronous answer (page → host → server) will make true. */
async function eventually(check: () => boolean, what: string): Promise<void> {
  const deadline = Date.now() + 20000;
  while (!check()) {
    if (Date.now() > deadline) throw new Error(`never happened: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

it('announces a due break on the desktop and withdraws it when the user goes', async () => {
  running = await startHost({ XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') });
  const { session } = running;
  await waitForPage(session);
  // A working period that ended while the program was closed: the break is due at start.
  await session.execute(
    `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() - 1000, durationMs: 1800000, step: 0 }))`,
  );
  await session.navigate('app://main/');
  await waitForPage(session);

  await eventually(() => displayedCount() === 1, 'the break notification is displayed');
  expect(await session.execute('return document.title')).toBe('⏰ Time to move!');

  await session.execute(`document.querySelector('.btn-go').click()`);
  await eventually(() => displayedCount() === 0, 'the notification is withdrawn after GO');
  expect(history()[0]).toMatchObject({ summary: 'Time to move!', body: 'Next: Neck rolls', appname: 'Limberly' });
  expect(await session.execute('return document.title')).toBe('Limberly');
});

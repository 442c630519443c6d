// Waiting in the tray with the window closed: the program hands over to its small tray process
// (no GTK window, no WebKit), which keeps the icon and the countdown, hands back in time for the
// break to ring on time, and at once for a menu item; nothing the user set or did is lost.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, readlinkSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach, beforeEach, expect, it } from 'vitest';
import { hostBinary, instanceFor, type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { type FakeAwayServices, startFakeAway } from '../support/fake-away';
import { eventually, type PrivateBus, startPrivateBus } from '../support/fake-notifications';
import { type FakeTray, startFakeTray } from '../support/fake-tray';
import { repoRoot } from '../support/ports';
import type { WebDriverSession } from '../support/webdriver';

const closeWindowBinary = fileURLToPath(new URL('build/host/close-window', repoRoot));
const home = mkdtempSync(join(tmpdir(), 'limberly-tray-process-'));
let bus: PrivateBus;
let tray: FakeTray | undefined;
let running: RunningHost | undefined;
let away: FakeAwayServices | undefined;

beforeEach(async () => {
  bus = await startPrivateBus(home);
});
afterEach(async () => {
  await running?.stop();
  running = undefined;
  await away?.stop();
  away = undefined;
  await tray?.stop();
  tray = undefined;
  await bus.stop();
});
afterAll(() => rmSync(home, { recursive: true, force: true }));

/** The program the process runs now (the full one or the tray process). */
const program = (pid: number) => basename(readlinkSync(`/proc/${pid}/exe`));

/** The process's children: WebKit's helpers while the full program runs. */
function children(pid: number): number[] {
  return readdirSync('/proc')
    .filter((entry) => /^\d+$/.test(entry))
    .filter((entry) => {
      try {
        const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
        return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === pid;
      } catch {
        return false; // ended while being read
      }
    })
    .map(Number);
}

const closeWindow = (pid: number) => Number(execFileSync(closeWindowBinary, [String(pid)], { encoding: 'utf8' }).trim());

const visibility = (session: WebDriverSession) => session.execute<string>('return document.visibilityState');

/** Everything the page keeps, key by key. */
const stored = (session: WebDriverSession) =>
  session.execute<Record<string, string>>('return Object.fromEntries(Object.entries(localStorage))');

async function keepInTray(session: WebDriverSession): Promise<void> {
  await eventually(
    () =>
      session.execute<boolean>(
        `if (!document.querySelector('.settings-popover')) document.querySelector('.timer-settings .icon-btn').click();
         const input = [...document.querySelectorAll('.settings-popover input[role=switch]')]
           .find((el) => /tray/.test(el.closest('label').textContent));
         if (input.disabled) return false;
         if (!input.checked) input.click();
         return input.checked;`,
      ),
    'the tray switch turned on',
  );
  // The host has the setting once a later call is answered (the bridge answers in order).
  await session.executeAsync(`const done = arguments[arguments.length - 1];
    window.__LIMBERLY_BRIDGE__.invoke('data_folder_status').then(done, done);`);
}

/**
 * Once the page and the tray icon are up: closing keeps the program in the tray, and a working
 * period with `msLeft` of `durationMs` left runs, the page loaded again with it.
 */
async function workingInTray(session: WebDriverSession, msLeft: number, durationMs: number): Promise<void> {
  await waitForPage(session);
  await eventually(() => tray!.registrations().length === 1, 'the item registers');
  await keepInTray(session);
  await session.execute(
    `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() + arguments[0], durationMs: arguments[1], step: 0 }));`,
    [msLeft, durationMs],
  );
  await session.navigate('app://main/');
  await waitForPage(session);
}

/** Waits until the process runs `name`, and for the tray process, until it has the tray's icon. */
async function becomes(pid: number, name: string, registrations: number): Promise<void> {
  await eventually(() => program(pid) === name, `the process becomes ${name}`);
  await eventually(() => tray!.registrations().length === registrations, `${name} registers its icon`);
}

it('hands over while waiting, comes back for the break on time, and again for Show window with all kept', async () => {
  await bus.startServer();
  tray = await startFakeTray(bus.address);
  running = await startHost({
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    DBUS_SESSION_BUS_ADDRESS: bus.address,
    LIMBERLY_TRAY_GRACE_MS: '300',
    LIMBERLY_TRAY_LEAD_MS: '5000',
  });
  const pid = running.process.pid!;
  let session = running.session;
  // A working period with 25 s left, and a log entry of the day, as a user's day leaves them.
  await workingInTray(session, 25000, 1800000);
  const dueAt = await session.execute<number>(`return JSON.parse(localStorage.getItem('lb.timer')).endsAt`);
  const before = await stored(session);

  expect(closeWindow(pid)).toBe(1);
  await becomes(pid, 'limberly-tray', 2);
  // The same process, and nothing of WebKit left under it.
  expect(running.process.exitCode).toBeNull();
  expect(children(pid)).toEqual([]);
  expect(await tray.props()).toMatchObject({ tooltip: expect.stringMatching(/^Next break in 1 min$/), status: 'Active' });
  expect(await tray.menu()).toEqual(['Show window', 'Take a break now', '-', 'Quit']);

  // Back in time for the page to ring the break itself, at its moment, with the window still closed.
  await becomes(pid, 'limberly', 3);
  const notified = (await eventually(
    () => bus.calls().find((c) => c.method === 'Notify' && c.summary === 'Time to move!'),
    'the break notification',
  ))!;
  expect(Math.abs(notified.at - dueAt)).toBeLessThan(1000);
  session = await running.reattach();
  expect(await visibility(session)).toBe('hidden');
  expect(await session.execute('return document.title')).toBe('⏰ Time to move!');

  // Snoozed from the tray: waiting again, so the tray process takes over once more; Show window
  // there brings the full program back, shown, with the snooze and everything else kept.
  await tray.click('Snooze 5 minutes');
  await becomes(pid, 'limberly-tray', 4);
  expect(await tray.props()).toMatchObject({ tooltip: 'Break snoozed: 5 min' });
  await tray.click('Show window');
  await becomes(pid, 'limberly', 5);
  session = await running.reattach();
  await waitForPage(session);
  await eventually(async () => (await visibility(session)) === 'visible', 'the window is shown');
  const after = await stored(session);
  expect(JSON.parse(after['lb.timer']!)).toMatchObject({ phase: 'snoozed', durationMs: 300000 });
  for (const [key, value] of Object.entries(before)) {
    if (key !== 'lb.timer' && key !== 'lb.stats') expect([key, after[key]]).toEqual([key, value]);
  }
  expect(running.stderr()).not.toMatch(/CRITICAL|Segmentation|cannot/);
});

it('hears the user away while it waits, hands back on the return so the absence counts as the break, and for a second start and a menu item', async () => {
  // The wall clock of the program (both forms) is moved by libfaketime, as a long absence moves it.
  const offsetFile = join(home, 'offset');
  writeFileSync(offsetFile, '+0');
  await bus.startServer();
  tray = await startFakeTray(bus.address);
  away = await startFakeAway(home, bus.address);
  const env = {
    XDG_DATA_HOME: join(home, 'away-data'),
    XDG_CACHE_HOME: join(home, 'away-cache'),
    DBUS_SESSION_BUS_ADDRESS: bus.address,
    DBUS_SYSTEM_BUS_ADDRESS: away.systemAddress,
    LIMBERLY_TRAY_GRACE_MS: '300',
    LIMBERLY_TRAY_LEAD_MS: '5000',
    LD_PRELOAD: '/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1',
    FAKETIME_TIMESTAMP_FILE: offsetFile,
    FAKETIME_NO_CACHE: '1',
    FAKETIME_DONT_FAKE_MONOTONIC: '1',
  };
  running = await startHost(env);
  const pid = running.process.pid!;
  const session = running.session;
  await workingInTray(session, 10 * 60000, 30 * 60000);

  expect(closeWindow(pid)).toBe(1);
  await becomes(pid, 'limberly-tray', 2);
  expect(await tray.props()).toMatchObject({ tooltip: 'Next break in 10 min' });
  // The tray process holds its own delay lock on sleep, so it hears the sleep before it happens.
  await eventually(async () => (await away!.send('inhibitors')) === 'ok inhibitors 1', 'the tray process watches sleep');
  expect(await away.send('sleep')).toBe('ok sleep');
  writeFileSync(offsetFile, '+360');
  expect(program(pid)).toBe('limberly-tray');
  await away.send('wake');

  // Six minutes asleep: the page, back at once, takes the absence for the break and starts a
  // fresh working period, which the tray process then counts down.
  await becomes(pid, 'limberly', 3);
  await becomes(pid, 'limberly-tray', 4);
  expect(await tray.props()).toMatchObject({ tooltip: 'Next break in 30 min' });
  // No break was called (the first close's notice that the program stays in the tray may have
  // gone out before the hand-over, or not: the grace here is 300 ms).
  expect(bus.calls().filter((c) => c.method === 'Notify' && c.summary !== 'Limberly keeps running in the tray')).toEqual([]);

  // Started again by the user: the tray process holds the application id, and hands back shown.
  const again = spawn(hostBinary, [], {
    env: { ...process.env, NO_AT_BRIDGE: '1', ...env, LIMBERLY_INSTANCE: instanceFor(env) },
    stdio: 'ignore',
  });
  expect(await new Promise((resolve) => again.once('exit', resolve))).toBe(0);
  await becomes(pid, 'limberly', 5);
  const shown = await running.reattach();
  await eventually(async () => (await visibility(shown)) === 'visible', 'a second start shows the window');

  // Closed again, and a break taken from the tray process's menu: the page carries it out.
  expect(closeWindow(pid)).toBe(1);
  await becomes(pid, 'limberly-tray', 6);
  await tray.click('Take a break now');
  await becomes(pid, 'limberly', 7);
  await eventually(() => bus.calls().some((c) => c.method === 'Notify' && c.summary === 'Time to move!'), 'the break');
  expect(running.stderr()).not.toMatch(/CRITICAL|Segmentation|cannot/);
});

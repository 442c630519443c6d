// The tray icon through a tray the test controls (a StatusNotifierWatcher on a private bus that
// reads and clicks the item over its real interfaces), and closing the window with and without it.
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach, beforeEach, expect, it } from 'vitest';
import { hostBinary, instanceFor, type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { eventually, type PrivateBus, startPrivateBus } from '../support/fake-notifications';
import { type FakeTray, startFakeTray } from '../support/fake-tray';
import { PALETTE_PAIRS } from '../support/axe-audit';
import { artifactsDir, repoRoot } from '../support/ports';
import type { WebDriverSession } from '../support/webdriver';

const closeWindowBinary = fileURLToPath(new URL('build/host/close-window', repoRoot));
// The palette's own pairs, which the browser tier's audits accept too.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const home = mkdtempSync(join(tmpdir(), 'limberly-tray-'));
let bus: PrivateBus;
let tray: FakeTray | undefined;
let running: RunningHost | undefined;

beforeEach(async () => {
  bus = await startPrivateBus(home);
});
afterEach(async () => {
  await running?.stop();
  running = undefined;
  await tray?.stop();
  tray = undefined;
  await bus.stop();
});
afterAll(() => rmSync(home, { recursive: true, force: true }));

const envFor = (name: string) => ({
  XDG_DATA_HOME: join(home, name, 'data'),
  XDG_CACHE_HOME: join(home, name, 'cache'),
  DBUS_SESSION_BUS_ADDRESS: bus.address,
});

/** What a window manager's close button sends; the number of windows asked. */
const closeWindow = (pid: number) => Number(execFileSync(closeWindowBinary, [String(pid)], { encoding: 'utf8' }).trim());

const visibility = (session: WebDriverSession) => session.execute<string>('return document.visibilityState');

/**
 * Resolves once the host has handled every command the page sent before this one: the bridge
 * answers in order, so the answer to a later call means the earlier ones ran.
 */
const hostCaughtUp = (session: WebDriverSession) =>
  session.executeAsync(`const done = arguments[arguments.length - 1];
    window.__LIMBERLY_BRIDGE__.invoke('data_folder_status').then(done, done);`);

/** The "keep running in the tray" switch in the settings panel: [checked, disabled, its note]. */
async function traySwitch(session: WebDriverSession) {
  return session.execute<[boolean, boolean, string | null]>(
    `if (!document.querySelector('.settings-popover')) document.querySelector('.timer-settings .icon-btn').click();
     const input = [...document.querySelectorAll('.settings-popover input[role=switch]')]
       .find((el) => /tray|трее/.test(el.closest('label').textContent));
     const note = input.getAttribute('aria-describedby');
     return [input.checked, input.disabled, note && document.getElementById(note).textContent];`,
  );
}

it('registers its icon, shows the phase in the tooltip, runs the cycle from the menu and quits from it', async () => {
  await bus.startServer();
  tray = await startFakeTray(bus.address);
  running = await startHost(envFor('menu'));
  const { session } = running;
  await waitForPage(session);
  await eventually(() => tray!.registrations().length === 1, 'the item registers');

  const props = (await eventually(async () => {
    const now = await tray!.props();
    return now.tooltip === 'Not started' ? now : undefined;
  }, 'the idle tooltip'))!;
  expect(props).toMatchObject({ title: 'Limberly', tooltipTitle: 'Limberly', status: 'Active', label: '', menu: '/MenuBar' });
  expect(props.iconSizes).toEqual([22, 32, 48, 64]);
  expect(await tray.menu()).toEqual(['Hide window', 'Start work', '-', 'Quit']);

  // The idle tooltip came from the page, which listens for the menu before it first reports: from
  // then on a choice is heard. (Until then the menu offers nothing of the cycle.)
  await tray.click('Start work');
  const working = (await eventually(async () => {
    const now = await tray!.props();
    return now.tooltip.startsWith('Next break in') ? now : undefined;
  }, 'the working tooltip'))!;
  expect(working.tooltip).toMatch(/^Next break in (30|29) min$/);
  expect(working.label).toMatch(/^(30|29) min$/);
  expect(await session.execute(`return JSON.parse(localStorage.getItem('lb.timer')).phase`)).toBe('working');
  expect(await tray.menu()).toEqual(['Hide window', 'Take a break now', '-', 'Quit']);

  // The break comes at once, with its notification, as when the period runs out.
  await tray.click('Take a break now');
  await eventually(async () => (await tray!.props()).status === 'NeedsAttention', 'the alert');
  expect(await tray.props()).toMatchObject({ tooltip: 'Time to move!', label: 'Break!' });
  await eventually(() => bus.calls().some((c) => c.method === 'Notify' && c.summary === 'Time to move!'), 'the notification');
  expect(await tray.menu()).toEqual(['Hide window', 'Go', 'Snooze 5 minutes', '-', 'Quit']);

  await tray.click('Snooze 5 minutes');
  await eventually(async () => (await tray!.props()).tooltip === 'Break snoozed: 5 min', 'the snooze');
  expect(await session.execute(`return JSON.parse(localStorage.getItem('lb.timer')).durationMs`)).toBe(300000);

  await tray.click('Quit');
  expect(await running.exited).toBe(0);
  expect(running.stderr()).not.toMatch(/CRITICAL|Segmentation/);
});

it('says what the dial says while a break is held, in both languages, and calls only once it is released', async () => {
  await bus.startServer({ inhibited: true });
  tray = await startFakeTray(bus.address);
  running = await startHost(envFor('held'));
  const { session } = running;
  await waitForPage(session);
  await eventually(() => tray!.registrations().length === 1, 'the item registers');
  const dial = () => session.execute<string | null>(`return document.querySelector('.ring-held')?.textContent ?? null`);
  const heldProps = (tooltip: string) =>
    eventually(async () => {
      const now = await tray!.props();
      return now.tooltip === tooltip ? now : undefined;
    }, `the tooltip "${tooltip}"`);

  // The period ran out while Do Not Disturb is on: the break is held, not announced.
  await session.execute(
    `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() - 1000, durationMs: 1800000 }))`,
  );
  await session.navigate('app://main/');
  await waitForPage(session);
  expect(await heldProps('Break held: Do Not Disturb')).toMatchObject({ label: 'Break held', status: 'Active' });
  expect(await dial()).toBe('Break held: Do Not Disturb');
  expect(await tray.menu()).toEqual(['Hide window', 'Go', 'Snooze 5 minutes', '-', 'Quit']);

  await session.execute(`localStorage.setItem('limberly.language', 'ru')`);
  await session.navigate('app://main/');
  await waitForPage(session);
  expect(await heldProps('Перерыв отложен: режим «Не беспокоить»')).toMatchObject({ label: 'Перерыв отложен', status: 'Active' });
  expect(await dial()).toBe('Перерыв отложен: режим «Не беспокоить»');
  expect(bus.calls().filter((c) => c.method === 'Notify')).toEqual([]);

  // Holding turned off: the break is announced, and now the tray calls as the dial does.
  await session.execute(
    `document.querySelector('.timer-settings .icon-btn').click();
     [...document.querySelectorAll('.settings-popover input[role=switch]')]
       .find((el) => /Откладывать перерывы/.test(el.closest('label').textContent)).click();`,
  );
  expect(await heldProps('Пора подвигаться!')).toMatchObject({ label: 'Перерыв!', status: 'NeedsAttention' });
  expect(await dial()).toBeNull();
  expect(running.stderr()).not.toMatch(/CRITICAL|Segmentation/);
});

it('keeps running hidden when closed, as it does by default, and says so the first time: breaks still notify, and it comes back', async () => {
  await bus.startServer({ click: true });
  tray = await startFakeTray(bus.address);
  const env = envFor('hide');
  running = await startHost(env);
  const { session } = running;
  await waitForPage(session);

  // Offered once the tray has the icon, and on unless the user turns it off.
  await eventually(async () => (await traySwitch(session))[1] === false, 'the switch is offered');
  expect(await traySwitch(session)).toEqual([true, false, null]);
  await hostCaughtUp(session);

  // The first close says where the program went and how to quit it. This server clicks every
  // notification at once, and a click on this one brings the window back.
  const notices = () => bus.calls().filter((c) => c.method === 'Notify' && c.summary === 'Limberly keeps running in the tray');
  expect(closeWindow(running.process.pid!)).toBe(1);
  await eventually(() => notices().length === 1, 'the first close is explained');
  expect(notices()[0]!.body).toBe('Breaks go on. To quit, choose Quit in the menu of its tray icon.');
  await eventually(async () => (await visibility(session)) === 'visible', 'a click on the notice shows the window');

  // Closed again: hidden, not ended, said only once; the tray's menu offers it back.
  expect(closeWindow(running.process.pid!)).toBe(1);
  await eventually(async () => (await visibility(session)) === 'hidden', 'the window hides');
  expect(running.process.exitCode).toBeNull();
  await eventually(async () => (await tray!.menu())[0] === 'Show window', 'the menu offers Show');
  await tray.click('Show window');
  await eventually(async () => (await visibility(session)) === 'visible', 'Show brings the window back');

  // Started again by the user: the hidden window comes back, nothing else starts.
  expect(closeWindow(running.process.pid!)).toBe(1);
  await eventually(async () => (await visibility(session)) === 'hidden', 'hidden again');
  const again = spawn(hostBinary, [], {
    env: { ...process.env, NO_AT_BRIDGE: '1', ...env, LIMBERLY_INSTANCE: instanceFor(env) },
    stdio: 'ignore',
  });
  expect(await new Promise((resolve) => again.once('exit', resolve))).toBe(0);
  await eventually(async () => (await visibility(session)) === 'visible', 'a second start shows it');

  // Hidden while a working period runs out: the cycle runs on, notifies, and the click on the
  // notification (the server clicks each one at once) brings the window back.
  // The page starts again while hidden, with five seconds of the period left: the page is never
  // seen, so the break can only come from the hidden page's own timers.
  expect(closeWindow(running.process.pid!)).toBe(1);
  await eventually(async () => (await visibility(session)) === 'hidden', 'hidden for the break');
  await session.execute(
    `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() + 5000, durationMs: 1800000 }))`,
  );
  await session.navigate('app://main/');
  await eventually(() => session.execute<boolean>(`return !!document.getElementById('root')?.childElementCount`), 'the page');
  expect(await visibility(session)).toBe('hidden');
  await eventually(() => bus.calls().some((c) => c.method === 'Notify' && c.summary === 'Time to move!'), 'the notification');
  await eventually(async () => (await visibility(session)) === 'visible', 'the notification click shows it');
  expect(await session.execute(`return JSON.parse(localStorage.getItem('lb.timer')).phase`)).toBe('alert');

  // The tray goes away while the window is hidden: it comes back rather than stay out of reach.
  expect(closeWindow(running.process.pid!)).toBe(1);
  await eventually(async () => (await visibility(session)) === 'hidden', 'hidden before the tray goes');
  await tray.stop();
  await eventually(async () => (await visibility(session)) === 'visible', 'shown when the tray goes');
  expect(await traySwitch(session)).toEqual([false, true, expect.stringContaining('no tray icons')]);
  expect(closeWindow(running.process.pid!)).toBe(1);
  expect(await running.exited).toBe(0);
  expect(notices()).toHaveLength(1);
});

it('ignores clicks and Do Not Disturb that another program sends in the notification server’s name', async () => {
  await bus.startServer();
  tray = await startFakeTray(bus.address);
  running = await startHost(envFor('foreign'));
  const { session } = running;
  await waitForPage(session);
  await eventually(async () => (await traySwitch(session))[1] === false, 'the switch is offered');
  await hostCaughtUp(session);
  expect(closeWindow(running.process.pid!)).toBe(1);
  await eventually(async () => (await visibility(session)) === 'hidden', 'the window hides');
  await session.execute(
    `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() - 1000, durationMs: 1800000 }))`,
  );
  await session.navigate('app://main/');
  await eventually(() => bus.calls().some((c) => c.method === 'Notify' && c.summary === 'Time to move!'), 'the notification');

  // Signals addressed straight to each connection on the bus, so no match rule filters them on
  // the way: only the host's own check of who sent them can.
  const dbus = (...args: string[]) =>
    execFileSync('gdbus', args, { env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: bus.address }, encoding: 'utf8' });
  const names = dbus('call', '--session', '--dest', 'org.freedesktop.DBus', '--object-path', '/org/freedesktop/DBus',
    '--method', 'org.freedesktop.DBus.ListNames').match(/:\d+\.\d+/g)!;
  const emit = (signal: string, ...args: string[]) => {
    for (const dest of names) {
      dbus('emit', '--session', '--dest', dest, '--object-path', '/org/freedesktop/Notifications', '--signal', signal, ...args);
    }
  };
  for (const id of ['1', '2', '3']) {
    emit('org.freedesktop.Notifications.ActivationToken', id, 'forged-token');
    emit('org.freedesktop.Notifications.ActionInvoked', id, 'default');
  }
  emit('org.freedesktop.DBus.Properties.PropertiesChanged', 'org.freedesktop.Notifications', "{'Inhibited': <true>}", '@as []');
  // The tray's menu is answered on the host's main loop, after the signals that reached it first.
  await tray.menu();
  await hostCaughtUp(session);
  expect(await visibility(session)).toBe('hidden');
  expect(await session.execute('return document.title')).toBe('⏰ Time to move!');
  // What the host itself says the user is busy with, as the page asks it after a reload.
  const busyReason = () =>
    session.executeAsync<string | null>(`const done = arguments[arguments.length - 1];
      window.__LIMBERLY_BRIDGE__.invoke('busy_state').then((state) => done(state.reason ?? null), () => done('error'));`);
  expect(await busyReason()).toBeNull();
  expect(await session.execute(`return JSON.parse(localStorage.getItem('lb.breakHold') || '{}').reason ?? null`)).toBeNull();

  // The server itself is heard.
  bus.flipInhibited();
  await eventually(async () => (await busyReason()) === 'dnd', 'the server’s own Do Not Disturb is heard');
});

// Any program on the session bus can call the menu. Freed memory is poisoned, so an event that
// reaches the web view after the window is gone ends in a crash rather than passing unseen.
const poisoned = { MALLOC_PERTURB_: '165' };

it('answers floods of menu ids by the menu, not the request, and quits cleanly from Quit then Start in one call', async () => {
  await bus.startServer();
  tray = await startFakeTray(bus.address);
  running = await startHost({ ...envFor('hostile'), ...poisoned });
  const { session } = running;
  await waitForPage(session);
  await eventually(() => tray!.registrations().length === 1, 'the item registers');
  await eventually(async () => (await tray!.props()).tooltip === 'Not started', 'the idle menu');

  // 200,000 ids, all repeats or unknown: each item the menu has is answered once.
  expect(await tray.groupProperties('1x100000,7x50000,100..50099')).toBe(2);
  // A thousand clicks on Hide window hide it once; unknown ids are reported by the handful.
  const errors = await tray.eventGroup('1x1000,100..20099');
  expect(errors.length).toBeGreaterThan(0);
  expect(errors.length).toBeLessThanOrEqual(5);
  await eventually(async () => (await visibility(session)) === 'hidden', 'hidden by one click');
  expect(await tray.menu()).toEqual(['Show window', 'Start work', '-', 'Quit']);

  // Quit, then Start work in the same call: the program ends, and Start reaches nothing.
  await tray.eventGroup('7,2');
  expect(await running.exited).toBe(0);
  expect(running.stderr()).not.toMatch(/CRITICAL|WARNING|Segmentation/);
});

it('ends cleanly at logout when the tray leaves just after the window closed', async () => {
  await bus.startServer();
  tray = await startFakeTray(bus.address);
  running = await startHost({ ...envFor('logout'), ...poisoned });
  await waitForPage(running.session);
  await eventually(() => tray!.registrations().length === 1, 'the item registers');
  // The session ends the program, and the panel's watcher leaves 50 ms later, while the host
  // waits for WebKit's helpers: the tray's "gone" must find nothing freed.
  running.process.kill('SIGTERM');
  await new Promise((resolve) => setTimeout(resolve, 50));
  await tray.stop();
  expect(await running.exited).toBe(0);
  expect(running.stderr()).not.toMatch(/CRITICAL|WARNING|Segmentation/);
});

it('without a tray: the setting is disabled with the reason, and closing the window ends the program', async () => {
  await bus.startServer();
  running = await startHost({ ...envFor('none') });
  const { session } = running;
  await waitForPage(session);
  // Chosen on a desktop with a tray: kept, but not in force here.
  await session.execute(`localStorage.setItem('lb.settings', JSON.stringify({ keepInTray: true }))`);
  await session.navigate('app://main/');
  await waitForPage(session);
  const [checked, disabled, note] = (await eventually(async () => {
    const state = await traySwitch(session);
    return state[2] !== null ? state : undefined;
  }, 'the reason is shown'))!;
  expect([checked, disabled, note]).toEqual([
    false,
    true,
    'This desktop shows no tray icons, so closing the window quits Limberly.',
  ]);
  await hostCaughtUp(session);
  expect(closeWindow(running.process.pid!)).toBe(1);
  expect(await running.exited).toBe(0);
});

it('draws the switch with and without a tray, in both themes, languages and widths, and passes the audit', async () => {
  await bus.startServer();
  tray = await startFakeTray(bus.address);
  running = await startHost(envFor('shots'));
  const { session } = running;
  await waitForPage(session);
  const shots = artifactsDir('desktop');
  mkdirSync(shots, { recursive: true });
  for (const state of ['tray', 'no-tray'] as const) {
    if (state === 'no-tray') await tray.stop();
    for (const theme of ['light', 'dark'] as const) {
      for (const language of ['en', 'ru'] as const) {
        await session.setWindowRect({ width: 1200, height: 800 });
        await session.execute(
          `localStorage.setItem('lb.settings', JSON.stringify({ theme: arguments[0], keepInTray: true }));
           localStorage.setItem('limberly.language', arguments[1]);`,
          [theme, language],
        );
        await session.navigate('app://main/');
        await waitForPage(session);
        // Opens the panel, and waits for the host's word on the tray.
        await eventually(async () => (await traySwitch(session))[1] === (state === 'no-tray'), `the switch, ${state}`);
        if (language === 'en') {
          await session.execute(axeSource);
          const violations = await session.executeAsync<string[]>(
            `const done = arguments[arguments.length - 1];
             // After the panel's opening animation, whose blended colours are not the panel's.
             Promise.all(document.getAnimations().map((a) => a.finished))
               .then(() => axe.run('.settings-popover'))
               .then(
               (r) => done(r.violations.flatMap((v) => v.nodes.map((n) => v.id + ' ' + n.target.join(' ') + ' ' + (n.any[0]?.message ?? '')))),
               (e) => done(['axe failed: ' + e]));`,
          );
          const unexplained = violations.filter((v) => {
            const colours = /foreground color: (#[0-9a-f]{6}), background color: (#[0-9a-f]{6})/.exec(v);
            return !(v.startsWith('color-contrast') && colours && PALETTE_PAIRS.has(`${colours[1]} on ${colours[2]}`));
          });
          expect(unexplained, `${state} ${theme}`).toEqual([]);
        }
        for (const width of [1200, 420]) {
          await session.setWindowRect({ width, height: 800 });
          await eventually(async () => (await session.execute<number>('return window.innerWidth')) <= width, 'the width');
          await session.execute(
            `[...document.querySelectorAll('.settings-popover label')]
               .find((l) => /tray|трее/.test(l.textContent))?.scrollIntoView({ block: 'center' });`,
          );
          const file = `settings-keep-in-tray-${state}-${theme}-${language}-${width}.png`;
          writeFileSync(fileURLToPath(new URL(file, shots)), await session.screenshot());
        }
      }
    }
  }
});

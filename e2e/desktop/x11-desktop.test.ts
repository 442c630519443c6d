// The program on a real X11 desktop of Debian's own parts, driven through the X server as a user
// drives it: xfwm4, xfce4-panel's status tray, xfce4-notifyd (then dunst) and PulseAudio, on a
// display and session bus of this file's own. The fakes of the other files report what a panel or
// a daemon is asked; here the daemon's popup, its buttons and the panel's picture are what count.
// The wall clock of the program is moved by libfaketime where time must pass while it is off.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { hostBinary, instanceFor, startHost } from '../support/desktop-host';
import { eventually } from '../support/fake-notifications';
import { compareRgb } from '../support/image-compare';
import { artifactsDir } from '../support/ports';
import type { WebDriverSession } from '../support/webdriver';
import { type Capture, type NotificationDaemon, startX11Desktop, type X11Desktop } from '../support/x11-desktop';

const LIBFAKETIME = '/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1';
if (!existsSync(LIBFAKETIME)) throw new Error(`these tests move the clock with libfaketime: no ${LIBFAKETIME} (Debian: libfaketime)`);

const BREAK = 'Time to move!';
const shots = fileURLToPath(artifactsDir('desktop'));
mkdirSync(shots, { recursive: true });

/** One desktop and the program's starts on it, stopped after each test. */
function onDesktop(daemon: NotificationDaemon, dunstConfig?: string) {
  const home = mkdtempSync(join(tmpdir(), `limberly-x11-${daemon}-`));
  let desktop: X11Desktop | undefined;
  const hosts: Array<{ stop(): Promise<void> }> = [];

  beforeAll(async () => {
    desktop = await startX11Desktop(join(home, 'desktop'), { daemon, dunstConfig });
  });
  afterEach(async () => {
    for (const host of hosts.splice(0).reverse()) await host.stop();
    await desktop?.setDoNotDisturb(false);
    await desktop?.clearNotifications();
  });
  afterAll(async () => {
    await desktop?.stop();
    rmSync(home, { recursive: true, force: true });
  });

  const on = {
    get desktop(): X11Desktop {
      if (!desktop) throw new Error('the desktop did not start');
      return desktop;
    },
    /** A user of the program: data folders of their own, and a wall clock the test can move. */
    user(name: string) {
      const base = join(home, name);
      mkdirSync(base, { recursive: true });
      const clock = join(base, 'clock');
      writeFileSync(clock, '+0');
      const env = {
        ...on.desktop.env,
        XDG_DATA_HOME: join(base, 'data'),
        XDG_CACHE_HOME: join(base, 'cache'),
        XDG_CONFIG_HOME: join(base, 'config'),
        // GNOME's notification settings, which the program reads too, as a desktop without them.
        GSETTINGS_BACKEND: 'memory',
        LD_PRELOAD: LIBFAKETIME,
        FAKETIME_TIMESTAMP_FILE: clock,
        FAKETIME_CACHE_DURATION: '1',
        FAKETIME_DONT_FAKE_MONOTONIC: '1',
      };
      return {
        env,
        /** Moves the program's wall clock to `seconds` after the real one. */
        setClock: (seconds: number) => writeFileSync(clock, `+${seconds}`),
        /** Starts the program with a driver attached to its page. */
        start: async (args: string[] = []) => {
          const host = await startHost(env, hostBinary, args);
          hosts.push(host);
          await pageUp(host.session);
          return host;
        },
        /** Starts the program as a user does, with nothing attached. */
        launch: () => {
          const child = spawn(hostBinary, [], {
            env: { ...process.env, NO_AT_BRIDGE: '1', ...env, LIMBERLY_INSTANCE: instanceFor(env) },
            stdio: 'ignore',
          });
          const exited = new Promise<number | null>((resolve) => child.once('exit', (code) => resolve(code)));
          hosts.push({
            stop: async () => {
              if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
              await exited;
            },
          });
          return { child, exited };
        },
      };
    },
    /** Break notifications the program has sent so far. */
    breakCalls: () => on.desktop.notifyCalls().filter((call) => call.app === 'Limberly' && call.summary === BREAK),
    /** The one popup on screen, once there is exactly one. */
    onePopup: async (what: string) => {
      let seen = 0;
      return (await eventually(async () => {
        const popups = await on.desktop.popups();
        seen = popups.length;
        return popups.length === 1 ? popups[0] : undefined;
      }, what).catch((error: unknown) => {
        throw new Error(`${String(error)} (popups on screen: ${seen})`);
      }))!;
    },
  };
  return on;
}

/** Waits for the page's first content, asked without an animation frame, which a minimized window may never draw. */
const pageUp = (session: WebDriverSession) =>
  eventually(() => session.execute<boolean>(`return !!document.getElementById('root')?.childElementCount`), 'the page is up');

/** Makes the break due now, as a working period that ran out: the page reads it on reload. */
async function breakDue(session: WebDriverSession): Promise<void> {
  await session.execute(
    `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() - 1000, durationMs: 1800000 }))`,
  );
  await session.navigate('app://main/');
  await pageUp(session);
}

/**
 * Resolves once the host has handled every command the page sent before this one: the bridge
 * answers in order.
 */
const hostCaughtUp = (session: WebDriverSession) =>
  session.executeAsync(`const done = arguments[arguments.length - 1];
    window.__LIMBERLY_BRIDGE__.invoke('data_folder_status').then(done, done);`);

const heldText = (session: WebDriverSession) =>
  session.execute<string | null>(`return document.querySelector('.ring-held')?.textContent ?? null`);
const holdState = (session: WebDriverSession) =>
  session.execute<{ reason?: string; freeSince?: number }>(`return JSON.parse(localStorage.getItem('lb.breakHold') || '{}')`);

/** Ratio of pixels that differ between two captures of one place. */
const changed = (a: Capture, b: Capture) => {
  const { differing, total } = compareRgb(a, b);
  return differing / total;
};

/**
 * A held break, announced once the daemon lets notifications through again: not while held, and
 * (as after any hold) a minute after the user became free, which the moved clock brings.
 */
async function holdsForDoNotDisturb(on: ReturnType<typeof onDesktop>) {
  const { desktop } = on;
  const user = on.user(`dnd-${desktop.daemon}`);
  await desktop.setDoNotDisturb(true);
  const { session } = await user.start();
  const before = on.breakCalls().length;
  await eventually(async () => (await desktop.trayItems()).length === 1, 'the icon is in the tray');
  await desktop.parkPointer();
  const tray = await desktop.trayArea();
  const working = (await eventually(async () => {
    const a = await desktop.grab(tray);
    return changed(a, await desktop.grab(tray)) === 0 ? a : undefined;
  }, 'the icon is drawn'))!;
  await breakDue(session);
  await eventually(async () => (await heldText(session)) === 'Break held: Do Not Disturb', 'the break is held for Do Not Disturb');
  // The tray says what the dial says: held, not calling, and the icon wears no badge.
  await eventually(async () => (await desktop.trayItemProperty('ToolTip')).includes('Break held: Do Not Disturb'), 'the tray says the break is held');
  expect(await desktop.trayItemProperty('Status')).toContain("'Active'");
  expect(changed(await desktop.grab(tray), working)).toBe(0);
  await session.execute(`window.dispatchEvent(new Event('focus'))`);
  expect(on.breakCalls()).toHaveLength(before);
  expect(await desktop.popups()).toEqual([]);
  expect(await session.execute('return document.title')).toBe('Limberly');

  await desktop.setDoNotDisturb(false);
  await eventually(async () => (await holdState(session)).freeSince !== undefined, 'the page hears that Do Not Disturb ended');
  user.setClock(61);
  await eventually(async () => {
    await session.execute(`window.dispatchEvent(new Event('focus'))`);
    return on.breakCalls().length > before;
  }, 'the break is announced a minute after Do Not Disturb ended');
  const popup = await on.onePopup('the break’s popup');
  await desktop.savePng(await desktop.geometry(popup), join(shots, `x11-${desktop.daemon}-after-dnd.png`));
  expect(await heldText(session)).toBeNull();
}

/** The window comes up from hidden and from minimized by what the daemon offers for a click. */
async function clickBringsWindowUp(on: ReturnType<typeof onDesktop>, click: (popup: number) => Promise<void>) {
  const { desktop } = on;
  const host = await on.user(`click-${desktop.daemon}`).start();
  await eventually(async () => (await desktop.trayItems()).length === 1, 'the icon is in the tray');
  const window = (await eventually(() => desktop.windowOf(host.process.pid!), 'the window is on screen'))!;
  for (const away of ['hidden', 'minimized'] as const) {
    await breakDue(host.session);
    const popup = await on.onePopup(`the break’s popup, window to be ${away}`);
    if (away === 'hidden') await desktop.chooseFromTrayMenu(0); // "Hide window"
    else await desktop.minimize(window);
    await eventually(async () => (await desktop.windowState(window)) === away, `the window is ${away}`);

    await desktop.savePng(await desktop.geometry(popup), join(shots, `x11-${desktop.daemon}-popup.png`));
    await click(popup);
    await eventually(async () => (await desktop.windowState(window)) === 'shown', `the click shows the ${away} window`);
    await eventually(async () => (await desktop.activeWindow()) === window, `the ${away} window comes to the front`);
    await eventually(async () => !(await desktop.popups()).includes(popup), 'the clicked popup is gone');
  }
}

describe('on Xfce with xfce4-notifyd', () => {
  const on = onDesktop('xfce4-notifyd');

  it('announces a break that came due while the program was off within 2 s of a minimized start: one that was calling at Quit, and a working period that ran out', async () => {
    const { desktop } = on;
    const calling = on.user('calling');
    let host = await calling.start();
    await breakDue(host.session);
    await on.onePopup('the break’s popup');
    // Quit from the tray icon's menu while the break calls: Quit is its last item.
    await desktop.chooseFromTrayMenu(-1);
    expect(await host.exited).toBe(0);

    // Started again as at login. Nobody opens the minimized window: a break that waits for the
    // user to look is not there 2 s after the page is up.
    const announced = on.breakCalls().length;
    host = await calling.start(['--minimized']);
    await eventually(() => on.breakCalls().length > announced, 'the break calls again at the next start', 2000);
    await on.onePopup('the break’s popup after the restart (the one from before the quit withdrawn)');
    expect(await desktop.windowState((await desktop.windowOf(host.process.pid!))!)).toBe('minimized');
    await host.stop();

    // Started, then off for 31 minutes across the end of the working period.
    const away = on.user('ran-out');
    host = await away.start();
    await host.session.execute(`document.querySelector('.ring .btn-big').click()`);
    await eventually(
      () => host.session.execute<boolean>(`return JSON.parse(localStorage.getItem('lb.timer'))?.phase === 'working'`),
      'the working period runs',
    );
    await hostCaughtUp(host.session);
    await host.stop();
    away.setClock(31 * 60);
    const before = on.breakCalls().length;
    host = await away.start(['--minimized']);
    await eventually(() => on.breakCalls().length > before, 'the break is announced at the next start', 2000);
    await on.onePopup('the break’s popup after the time off');
    expect(await desktop.windowState((await desktop.windowOf(host.process.pid!))!)).toBe('minimized');
  });

  it('with "Keep running in the tray" on, a close before the page has reported hides the window, and the tray brings it back', async () => {
    const { desktop } = on;
    const user = on.user('keep-in-tray');
    const first = await user.start();
    await eventually(async () => (await desktop.trayItems()).length === 1, 'the icon is in the tray');
    // The switch in the settings panel, offered once the tray has the icon.
    const toggle = (click: boolean) =>
      first.session.execute<[boolean, boolean]>(
        `if (!document.querySelector('.settings-popover')) document.querySelector('.timer-settings .icon-btn').click();
         const input = [...document.querySelectorAll('.settings-popover input[role=switch]')]
           .find((el) => /tray|трее/.test(el.closest('label').textContent));
         if (arguments[0] && !input.disabled) input.click();
         return [input.checked, input.disabled];`,
        [click],
      );
    await eventually(async () => (await toggle(false))[1] === false, 'the switch is offered');
    expect(await toggle(false)).toEqual([true, false]); // on by default
    await hostCaughtUp(first.session);
    await first.stop();
    await eventually(async () => (await desktop.trayItems()).length === 0, 'the icon leaves the tray');

    // The next start, by the user: the page is held before it can report anything.
    const { child, exited } = user.launch();
    let ended: number | null | undefined;
    void exited.then((code) => (ended = code));
    const page = await stopPageProcess(child.pid!);
    try {
      const window = (await eventually(() => desktop.windowOf(child.pid!), 'the window maps'))!;
      await eventually(async () => (await desktop.trayItems()).length === 1, 'the icon is in the tray');
      await desktop.closeWindow(window);
      const outcome = await eventually(async () => {
        if (ended !== undefined) return `the program ended (status ${ended})`;
        const state = await desktop.windowState(window);
        if (state === 'gone') return 'the window was destroyed: the program is quitting';
        return state === 'hidden' ? state : undefined;
      }, 'the close hides the window, or ends the program');
      expect(outcome).toBe('hidden');

      process.kill(page, 'SIGCONT');
      await desktop.chooseFromTrayMenu(0); // "Show window"
      await eventually(async () => (await desktop.windowState(window)) === 'shown', 'the tray shows the window again');
      expect(ended).toBeUndefined();
    } finally {
      try {
        process.kill(page, 'SIGCONT');
      } catch {
        // the page's process is gone with the program
      }
    }
  });

  it('keeps a waiting break in sight: its popup outlasts the daemon’s timeout, and the tray icon looks different until GO', async () => {
    const { desktop } = on;
    const host = await on.user('waiting').start();
    const { session } = host;
    await eventually(async () => (await desktop.trayItems()).length === 1, 'the icon is in the tray');
    await session.execute(
      `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() + 1800000, durationMs: 1800000 }))`,
    );
    await session.navigate('app://main/');
    await pageUp(session);
    await desktop.parkPointer();
    const tray = await desktop.trayArea();
    // The panel has drawn the icon once two looks agree.
    const working = (await eventually(async () => {
      const a = await desktop.grab(tray);
      const b = await desktop.grab(tray);
      return changed(a, b) === 0 ? a : undefined;
    }, 'the working icon is drawn'))!;
    await desktop.savePng(tray, join(shots, 'x11-tray-working.png'));

    await breakDue(session);
    const popup = await on.onePopup('the break’s popup');
    const marked = await eventually(async () => changed(await desktop.grab(tray), working) > 0.02, 'the tray icon changes', 10000).catch(
      () => false,
    );
    await desktop.savePng(tray, join(shots, 'x11-tray-break.png'));
    expect.soft(marked, 'the tray icon looks different while the break waits').toBe(true);

    // Another program's notification, on the daemon's own timeout, shown after the break's.
    await desktop.notify('Another program', 'On the daemon’s timeout');
    const other = (await eventually(async () => (await desktop.popups()).find((p) => p !== popup), 'the other popup'))!;
    await eventually(async () => !(await desktop.popups()).includes(other), 'the daemon’s timeout closes the other popup', 60000);
    expect.soft(await desktop.popups(), 'the break’s popup is still on screen').toContain(popup);

    await session.execute(`document.querySelector('.btn-go').click()`);
    await eventually(async () => !(await desktop.popups()).includes(popup), 'GO withdraws the popup');
    await eventually(async () => changed(await desktop.grab(tray), working) === 0, 'the tray icon is the working one again');
  });

  it('a click on the popup’s Show button brings the window up from hidden and from minimized', () =>
    clickBringsWindowUp(on, async (popup) => {
      const buttons = await on.desktop.popupButtons(popup);
      const offered = on.breakCalls().at(-1)?.actions;
      expect(buttons, `a labelled button on the popup (actions offered: ${JSON.stringify(offered)})`).toHaveLength(1);
      const [button] = buttons;
      await on.desktop.click(button!.x + button!.width / 2, button!.y + button!.height / 2, 1);
    }));

  it('holds a break under xfce4-notifyd’s Do Not Disturb, and announces it once it is off', () => holdsForDoNotDisturb(on));
});

describe('with dunst', () => {
  // Nothing but dunst's own defaults, as most of its users run it.
  const on = onDesktop('dunst', '# dunst on its defaults\n');

  it('a middle click on the popup (its default action) brings the window up from hidden and from minimized', () =>
    clickBringsWindowUp(on, (popup) => on.desktop.clickWindow(popup, 2)));

  it('holds a break while dunst is paused, and announces it, fresh, once dunst runs again', () => holdsForDoNotDisturb(on));
});

const readOr = (path: string, fallback: string) => {
  try {
    return readFileSync(path, 'utf8');
  } catch {
    return fallback;
  }
};

/**
 * Stops the program's page process (WebKit's web process, a child of the program) the moment it
 * exists, long before its page can have loaded, let alone reported to the program.
 */
async function stopPageProcess(host: number): Promise<number> {
  const deadline = Date.now() + 30000;
  for (;;) {
    let tasks: string[] = [];
    try {
      tasks = readdirSync(`/proc/${host}/task`);
    } catch {
      throw new Error('the program ended before its page’s process started');
    }
    for (const task of tasks) {
      for (const pid of readOr(`/proc/${host}/task/${task}/children`, '').split(' ').filter(Boolean).map(Number)) {
        if (readOr(`/proc/${pid}/comm`, '').trim() === 'WebKitWebProces') {
          process.kill(pid, 'SIGSTOP');
          return pid;
        }
      }
    }
    if (Date.now() > deadline) throw new Error('the program never started its page’s process');
    await new Promise((resolve) => setTimeout(resolve, 1));
  }
}

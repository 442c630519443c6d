// The real host as a Wayland client of a real GNOME Shell (Debian's, headless, one virtual
// monitor), started once for this file: what a GNOME user meets. The break's notification in
// GNOME's own message list and a click on its banner; Do Not Disturb, a call and another
// program's idle inhibitor holding a break; a start at login that takes no focus; a second start
// that brings the window forward; no media player left behind by the tone; no banner left behind
// by the program. Focus, stacking and the message list are read from the shell itself, input goes
// through Mutter's remote-desktop pointer, as a person's would.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { en } from '../../ui/locales/en';
import { hostBinary, instanceFor, type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { type GnomeSession, type IdleInhibitor, type OtherWindow, startGnomeSession, until } from '../support/gnome-session';
import { artifactsDir } from '../support/ports';

const work = mkdtempSync(join(tmpdir(), 'limberly-gnome-'));
const APP_ID = 'app.limberly.Limberly';
let gnome: GnomeSession;
let run = 0;
let running: RunningHost | undefined;
let others: OtherWindow[] = [];
let trafficBefore = 0;

beforeAll(async () => {
  gnome = await startGnomeSession(join(work, 'session'));
  console.log(`the GNOME session took ${gnome.startupMs} ms to start`);
});
beforeEach(() => {
  run++;
  trafficBefore = gnome.notificationTraffic().length;
});
afterEach(async () => {
  await running?.stop();
  running = undefined;
  await Promise.all(others.map((window) => window.close()));
  others = [];
  await gnome.gsettings('reset', 'org.gnome.desktop.notifications', 'show-banners');
  // The next test starts from a clear list, with the pointer off the banners' place (a banner
  // under the pointer takes the keyboard, and no window would have the focus).
  await gnome.clearMessageList();
  await gnome.movePointer(gnome.screen.width - 2, gnome.screen.height - 2);
});
afterAll(async () => {
  await gnome?.stop();
  rmSync(work, { recursive: true, force: true });
});

const env = () => ({ ...gnome.env, XDG_DATA_HOME: join(work, `data-${run}`), XDG_CACHE_HOME: join(work, `cache-${run}`) });

async function startLimberly(args: string[] = []): Promise<RunningHost> {
  running = await startHost(env(), hostBinary, args);
  await waitForPage(running.session);
  return running;
}

/** Makes the working period end a second ago; the reloaded page finds the break due. */
async function breakDue(): Promise<void> {
  const { session } = running!;
  await session.execute(
    `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() - 1000, durationMs: 1800000, step: 0 }))`,
  );
  await session.navigate('app://main/');
  await waitForPage(session);
}

async function openOther(options: { title: string; fullscreen?: boolean; inhibitIdle?: IdleInhibitor }): Promise<OtherWindow> {
  const window = await gnome.openWindow(options);
  others.push(window);
  await window.said('ready');
  await until(async () => (await gnome.windows()).find((w) => w.title === options.title)?.hasFocus, `"${options.title}" has the focus`);
  return window;
}

const page = <T>(script: string) => running!.session.execute<T>(script);
const heldText = () => page<string | null>(`return document.querySelector('.ring-held')?.textContent ?? null`);
const limberly = async () => (await gnome.windows()).find((window) => window.wmClass === APP_ID);
const breakEntries = async () => (await gnome.messageList()).filter((n) => n.title === en.notify.breakTitle);
const readyEntries = async () => (await gnome.messageList()).filter((n) => / is ready$/.test(n.body ?? ''));
/** Notify calls this test's programs sent for a break. */
const breakNotifies = () =>
  gnome
    .notificationTraffic()
    .slice(trafficBefore)
    .filter((m) => m.kind === 'method call' && m.member === 'Notify' && m.values[3] === en.notify.breakTitle);
const artifact = (name: string) => {
  const dir = fileURLToPath(artifactsDir('desktop'));
  mkdirSync(dir, { recursive: true });
  return join(dir, name);
};

/** Waits until Limberly's window has the focus and is in front; says what the shell shows if not. */
async function expectInFront(what: string): Promise<void> {
  try {
    await until(async () => {
      const stack = await gnome.stacking();
      return (await limberly())?.hasFocus && stack[stack.length - 1]?.wmClass === APP_ID;
    }, what, 10000);
  } catch (error) {
    throw new Error(
      `${String(error)}\nstacking (bottom first): ${JSON.stringify(await gnome.stacking())}\nmessage list: ${JSON.stringify(await gnome.messageList())}`,
    );
  }
  // The shell's own "… is ready" notice is what a refused focus brings; one click must be enough.
  expect(await readyEntries()).toEqual([]);
}

describe('a break in GNOME Shell', () => {
  it('reaches GNOME’s message list, and one click on its banner brings the window forward', async () => {
    await startLimberly();
    await openOther({ title: 'A document' });
    await breakDue();

    const banner = await until(async () => {
      const shown = await gnome.banner();
      return shown?.title === en.notify.breakTitle && shown.settled ? shown : undefined;
    }, 'the break’s banner is on screen');
    expect(await breakEntries()).toEqual([
      expect.objectContaining({ title: 'Time to move!', body: 'Next: Neck rolls' }),
    ]);
    await gnome.screenshot(artifact('gnome-break-banner.png'));

    // On the banner's title line, away from its close button and its buttons.
    await gnome.click(banner.x + banner.width / 3, banner.y + 20);
    await expectInFront('Limberly has the focus and is in front after one click on the banner');
  });

  it('is withdrawn from GNOME’s message list when the program ends', async () => {
    await startLimberly();
    await breakDue();
    await until(async () => (await breakEntries()).length === 1, 'the break is in the message list');

    await running!.stop();
    running = undefined;
    await until(async () => (await breakEntries()).length === 0, 'the break has left the message list', 10000);
    // The program withdrew it (closed by the call, reason 3), not the shell on its own.
    await until(() => {
      const traffic = gnome.notificationTraffic().slice(trafficBefore);
      return (
        traffic.some((m) => m.member === 'CloseNotification') &&
        traffic.some((m) => m.member === 'NotificationClosed' && m.values[1] === 3)
      );
    }, 'the program’s CloseNotification crossed the bus and the shell closed it for the program');
  });

  it('leaves no media player on the bus after its tone', async () => {
    const { opened } = gnome.playbackStreams();
    await startLimberly();
    await breakDue();
    await until(() => gnome.playbackStreams().opened > opened, 'the break’s tone plays');
    await until(() => gnome.playbackStreams().open === 0, 'the tone has ended');
    // The web process gives its player up as the audio closes, which the sound server may hear first.
    const players = async () => (await gnome.busNames()).filter((name) => name.startsWith('org.mpris.MediaPlayer2.'));
    await until(async () => (await players()).length === 0, 'no media player is left on the bus', 10000).catch(async (error) => {
      throw new Error(`${String(error)}: ${JSON.stringify(await players())}`);
    });
  });
});

describe('a due break is held in GNOME', () => {
  const expectHeld = async (reason: string) => {
    await until(async () => (await heldText()) === reason, `the break is held: "${reason}"`);
    expect(breakNotifies()).toEqual([]);
    expect(await page('return document.title')).toBe('Limberly');
  };

  it('while Do Not Disturb is on', async () => {
    await gnome.gsettings('set', 'org.gnome.desktop.notifications', 'show-banners', 'false');
    await startLimberly();
    await breakDue();
    await expectHeld(en.held.dnd);
  });

  it('while the user is in a call', async () => {
    const call = await gnome.pulse.startCall();
    try {
      await startLimberly();
      await breakDue();
      await expectHeld(en.held.call);
    } finally {
      call.kill('SIGTERM');
    }
  });

  // GTK's inhibit call is what GNOME's own players make; the freedesktop interface is what
  // browsers use, and GNOME's screensaver proxy passes it on to the session manager.
  it.each<IdleInhibitor>(['gtk', 'screensaver'])(
    'while another program’s full-screen window keeps the screen awake (through %s), without a tone',
    async (through) => {
      await startLimberly();
      const film = await openOther({ title: 'A film', fullscreen: true, inhibitIdle: through });
      await film.said('inhibited');
      const { opened } = gnome.playbackStreams();
      await breakDue();
      await expectHeld(en.held.fullscreen);
      await gnome.screenshot(artifact(`gnome-held-fullscreen-${through}.png`));
      expect(await gnome.playingNow()).toEqual([]);
      expect(gnome.playbackStreams().opened).toBe(opened);
    },
  );
});

describe('the window in GNOME Shell', () => {
  it('starts at login minimized: the window in front keeps the focus', async () => {
    const other = await openOther({ title: 'A document' });
    await other.said('focused');
    const before = other.lines().length;
    await startLimberly(['--minimized']);

    // Minimized, or at least behind: a Wayland window can be minimized only once it is mapped.
    const mine = await until(async () => {
      const stack = await gnome.stacking();
      const window = stack.find((candidate) => candidate.wmClass === APP_ID);
      return window && (window.minimized || stack[stack.length - 1]!.title === 'A document') ? window : undefined;
    }, 'Limberly’s window is minimized or behind the document', 10000);
    expect(mine.focus).toBe(false);
    // The document kept the focus throughout, not only in the end.
    expect(other.lines().slice(before)).not.toContain('unfocused');
  });

  it.each<{ launcher: string; extra: Record<string, string> }>([
    { launcher: 'both names of the token', extra: {} },
    { launcher: 'only Wayland’s XDG_ACTIVATION_TOKEN', extra: { DESKTOP_STARTUP_ID: '' } },
  ])('comes forward when the program is started again by a launcher that gives $launcher', async ({ extra }) => {
    const first = await startLimberly();
    await openOther({ title: 'A document' });

    const again = await gnome.launch([hostBinary], {
      ...env(),
      LIMBERLY_INSTANCE: instanceFor(env()),
      NO_AT_BRIDGE: '1',
      ...extra,
    });
    expect(again.status).toBe(0);
    expect(first.process.exitCode).toBeNull();
    await expectInFront('Limberly has the focus and is in front after a second start');
  });
});

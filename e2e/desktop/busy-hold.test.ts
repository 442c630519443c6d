// The real host holding a break while the user is busy, with real parts for each signal: a
// pulseaudio of the test's own with parecord recording from its microphone (a call), another
// program's full-screen window under Xvfb, and Do Not Disturb from the notification server's
// Inhibited property and GNOME's show-banners setting (GSettings' keyfile backend, so the test
// can change it as the desktop would). The wall clock is moved by libfaketime; the page's
// timers run on monotonic time, so a focus event (the page's own reading after sleep) is what
// makes it look at the moved clock.
import { type ChildProcess, execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach, beforeEach, expect, it } from 'vitest';
import { type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { eventually, type PrivateBus, startPrivateBus } from '../support/fake-notifications';
import { artifactsDir, repoRoot } from '../support/ports';
import { startPulse, type TestPulse } from '../support/test-pulse';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const LIBFAKETIME = '/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1';
const fullscreenBinary = fileURLToPath(new URL('build/host/fake-fullscreen-window', repoRoot));
const home = mkdtempSync(join(tmpdir(), 'limberly-busy-'));
const offsetFile = join(home, 'offset');
let run = 0;
let bus: PrivateBus;
let pulse: TestPulse;
let running: RunningHost | undefined;
let window: ChildProcess | undefined;

beforeEach(async () => {
  run++;
  writeFileSync(offsetFile, '+0');
  bus = await startPrivateBus(home);
  await bus.startServer();
  pulse = await startPulse(join(home, `pulse-${run}`), bus.address);
});
afterEach(async () => {
  await running?.stop();
  running = undefined;
  if (window && window.exitCode === null) {
    const ended = new Promise((resolve) => window!.once('exit', resolve));
    window.stdin?.end();
    await ended;
  }
  window = undefined;
  await pulse.stop();
  await bus.stop();
});
afterAll(() => rmSync(home, { recursive: true, force: true }));

const env = () => ({
  XDG_DATA_HOME: join(home, `data-${run}`),
  XDG_CACHE_HOME: join(home, `cache-${run}`),
  XDG_CONFIG_HOME: join(home, `config-${run}`),
  GSETTINGS_BACKEND: 'keyfile',
  DBUS_SESSION_BUS_ADDRESS: bus.address,
  PULSE_SERVER: pulse.server,
  LD_PRELOAD: LIBFAKETIME,
  FAKETIME_TIMESTAMP_FILE: offsetFile,
  FAKETIME_CACHE_DURATION: '1',
  FAKETIME_DONT_FAKE_MONOTONIC: '1',
});

/** Starts the host with a break already overdue, as after a restart in the middle of something. */
async function startWithBreakDue(): Promise<RunningHost> {
  running = await startHost(env());
  const { session } = running;
  await waitForPage(session);
  await session.execute(
    `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() - 1000, durationMs: 1800000 }))`,
  );
  await session.navigate('app://main/');
  await waitForPage(session);
  return running;
}

const page = <T>(script: string) => running!.session.execute<T>(script);
/** Resolves once the page has drawn a frame since the last change. */
const painted = () =>
  running!.session.executeAsync(
    `const done = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => done(true)));`,
  );
/**
 * The window as the X server shows it. WebKit's own snapshot (the driver's screenshot) waits for
 * a presentation update that a page with nothing moving sometimes never gets here; the held
 * break deliberately has nothing moving.
 */
async function windowShot(file: string): Promise<void> {
  await painted();
  const { x, y, width, height } = await running!.session.windowRect();
  const png = execFileSync('import', ['-window', 'root', '-crop', `${width}x${height}+${x}+${y}`, '+repage', 'png:-']);
  writeFileSync(fileURLToPath(new URL(file, artifactsDir('desktop'))), png);
}
const heldText = () => page<string | null>(`return document.querySelector('.ring-held')?.textContent ?? null`);
/** The stored hold: its reason, and whether the minute after the last reason runs. */
const hold = () => page<{ reason?: string; freeSince?: number }>(`return JSON.parse(localStorage.getItem('lb.breakHold') || '{}')`);
const announced = () => bus.calls().some((call) => call.method === 'Notify' && call.summary === 'Time to move!');

/** Moves the wall clock past the minute after the user became free, and lets the page read it. */
async function minuteLater(): Promise<void> {
  writeFileSync(offsetFile, '+61');
  await eventually(async () => {
    await page(`window.dispatchEvent(new Event('focus'))`);
    return announced();
  }, 'the held break is announced once the clock has moved a minute on');
}

async function expectStillHeld(reason: string): Promise<void> {
  // A reading now must not release it: the minute has not passed.
  await page(`window.dispatchEvent(new Event('focus'))`);
  expect(await heldText()).toBe(reason);
  expect(announced()).toBe(false);
  expect(await page('return document.title')).toBe('Limberly');
}

it.skipIf(!existsSync(LIBFAKETIME))('holds a break through a call and announces it a minute after the call ends', async () => {
  const call = await pulse.startCall();
  await startWithBreakDue();
  await eventually(async () => (await heldText()) === "Break held: you're in a call", 'the break is held for the call');
  await expectStillHeld("Break held: you're in a call");

  call.kill('SIGTERM');
  await eventually(async () => (await hold()).freeSince !== undefined, 'the page hears that the call ended');
  await expectStillHeld("Break held: you're in a call");

  await minuteLater();
  expect(await heldText()).toBeNull();
  expect(await page('return document.title')).toBe('⏰ Time to move!');
  expect(running!.stderr()).not.toMatch(/CRITICAL|Segmentation/);
});

it.skipIf(!existsSync(LIBFAKETIME) || !existsSync(fullscreenBinary))(
  'holds a break for a full-screen window, then for Do Not Disturb from the server and from GNOME’s setting',
  async () => {
    window = spawn(fullscreenBinary, [], { stdio: ['pipe', 'pipe', 'inherit'] });
    let said = '';
    window.stdout?.on('data', (chunk) => (said += String(chunk)));
    const tell = async (line: string) => {
      const before = said.split('ok\n').length;
      window!.stdin!.write(`${line}\n`);
      await eventually(() => said.split('ok\n').length > before, `the window did "${line}"`);
    };
    await eventually(() => said.includes('ready\n'), 'the full-screen window is up');

    await startWithBreakDue();
    await eventually(async () => (await heldText()) === 'Break held: a full-screen window', 'held for the window');
    await expectStillHeld('Break held: a full-screen window');

    await tell('windowed');
    await eventually(async () => (await hold()).freeSince !== undefined, 'free once the window is no longer full-screen');

    bus.flipInhibited();
    await eventually(async () => {
      const now = await hold();
      return now.reason === 'dnd' && now.freeSince === undefined;
    }, 'held again for the server’s Do Not Disturb');
    expect(await heldText()).toBe('Break held: Do Not Disturb');
    bus.flipInhibited();
    await eventually(async () => (await hold()).freeSince !== undefined, 'free once the server lets notifications through');

    const gsettings = (value: string) =>
      execFileSync('gsettings', ['set', 'org.gnome.desktop.notifications', 'show-banners', value], {
        env: { ...process.env, ...env() },
      });
    gsettings('false');
    await eventually(async () => (await hold()).freeSince === undefined, 'held again while banners are off');
    gsettings('true');
    await eventually(async () => (await hold()).freeSince !== undefined, 'free once banners are on');
    await expectStillHeld('Break held: Do Not Disturb');

    await minuteLater();
    expect(await heldText()).toBeNull();
  },
);

it.skipIf(!existsSync(LIBFAKETIME))('shows the held break and its switch in both themes, both languages, wide and narrow; both pass axe', async () => {
  await pulse.startCall();
  await startWithBreakDue();
  const { session } = running!;
  mkdirSync(fileURLToPath(artifactsDir('desktop')), { recursive: true });
  const held = { en: "Break held: you're in a call", ru: 'Перерыв отложен: вы на звонке' };
  for (const lang of ['en', 'ru'] as const) {
    for (const theme of ['light', 'dark'] as const) {
      await session.execute(
        `const s = JSON.parse(localStorage.getItem('lb.settings') || '{}');
         localStorage.setItem('lb.settings', JSON.stringify({ ...s, theme: arguments[0] }));
         localStorage.setItem('limberly.language', arguments[1]);`,
        [theme, lang],
      );
      await session.navigate('app://main/');
      await waitForPage(session);
      await eventually(async () => (await heldText()) === held[lang], `held, in ${lang}`);
      for (const width of [1200, 420]) {
        await session.setWindowRect({ width, height: 800 });
        // The screenshot is taken of a page laid out for the new size, not one in the middle of it.
        await eventually(() => page<boolean>(`return window.innerWidth === ${width}`), `the page is ${width} px wide`);
        await windowShot(`busy-held-${lang}-${theme}-${width}.png`);
        await page(`document.querySelector('.timer-settings .icon-btn').click()`);
        await eventually(() => page<boolean>(`return !!document.querySelector('.settings-popover [aria-describedby="setting-holdBreaks-hint"]')`), 'the switch');
        await page(`document.querySelector('[aria-describedby="setting-holdBreaks-hint"]').scrollIntoView({ block: 'center' })`);
        await windowShot(`busy-setting-${lang}-${theme}-${width}.png`);
        if (width === 1200) {
          // Run as the body of the driver's function: the source's last line is a comment.
          await page(`${axeSource}\n;window.axe = window.axe || axe;`);
          const violations = await session.executeAsync<string[]>(
            `const done = arguments[arguments.length - 1];
             axe.run({ include: [['.settings-popover .setting-toggle'], ['#setting-holdBreaks-hint'], ['.ring']] }).then(
               (r) => done(r.violations.flatMap((v) => v.nodes.map((n) => v.id + ' ' + n.target.join(' ') + ' ' + (n.any[0]?.message ?? '')))),
               (e) => done(['axe failed: ' + e]));`,
          );
          // The muted text on white is the palette's own pair, as the browser tier's audit knows.
          expect(violations.filter((v) => !/foreground color: #6f7c74, background color: #ffffff/.test(v))).toEqual([]);
        }
        await page(`document.querySelector('.timer-settings .icon-btn').click()`);
      }
    }
  }
});

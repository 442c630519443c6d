// Time away counted as the break, with the real host listening to fake desktop services on
// private buses that speak the real interfaces: login1 on a system-like bus, the screen savers
// and GNOME's idle monitor on the session bus (with the program's fake notification server),
// and the X server's own idle time under Xvfb. The wall clock is moved by libfaketime, as a long
// absence moves it; the page's timers, on the monotonic clock, are left alone.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { type FakeAwayServices, startFakeAway } from '../support/fake-away';
import { eventually, type PrivateBus, startPrivateBus } from '../support/fake-notifications';
import { unexplained as unexplainedFindings } from '../support/axe-audit';
import { artifactsDir } from '../support/ports';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
/** The palette's own contrast pairs, which the design fixes (see e2e/browser/main-screen.test.ts). */

const LIBFAKETIME = '/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1';
const MINUTE = 60000;

interface AwayEvent {
  away: boolean;
  since: number;
  at?: number;
}

/** Records every "away" event the page hears, beside the program's own listener. */
const RECORD = `window.__away = []; window.__LIMBERLY_BRIDGE__.listen('away', (p) => window.__away.push(p));`;

async function reload(host: RunningHost, storage: Record<string, unknown>) {
  const { session } = host;
  await session.execute(
    `for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, JSON.stringify(value));`,
    [storage],
  );
  await session.navigate('app://main/');
  await waitForPage(session);
  await session.execute(RECORD);
}

const heard = (host: RunningHost) => host.session.execute<AwayEvent[]>('return window.__away');
const timer = (host: RunningHost) =>
  host.session.execute<{ phase: string; endsAt: number; durationMs: number }>(`return JSON.parse(localStorage.getItem('lb.timer'))`);
const awayState = (host: RunningHost) =>
  host.session.executeAsync<{ away: boolean; since?: number; watching: string[] }>(
    `const done = arguments[arguments.length - 1]; window.__LIMBERLY_BRIDGE__.invoke('away_state').then(done, (e) => done(String(e)));`,
  );

describe.skipIf(!existsSync(LIBFAKETIME))('with login1, screen savers and the idle monitor', () => {
  const home = mkdtempSync(join(tmpdir(), 'limberly-away-'));
  const offsetFile = join(home, 'offset');
  let offset = 0;
  let bus: PrivateBus;
  let fake: FakeAwayServices;
  let host: RunningHost;

  /** Moves the wall clock of the host and its page forward; every reading sees it at once. */
  const pass = (ms: number) => {
    offset += ms / 1000;
    writeFileSync(offsetFile, `+${offset}`);
  };
  const notifications = () => bus.calls().filter((call) => call.method === 'Notify');

  beforeAll(async () => {
    writeFileSync(offsetFile, '+0');
    bus = await startPrivateBus(home);
    await bus.startServer();
    fake = await startFakeAway(home, bus.address);
    host = await startHost({
      XDG_DATA_HOME: join(home, 'data'),
      XDG_CACHE_HOME: join(home, 'cache'),
      DBUS_SESSION_BUS_ADDRESS: bus.address,
      DBUS_SYSTEM_BUS_ADDRESS: fake.systemAddress,
      LIMBERLY_AWAY_IDLE_MS: String(MINUTE),
      LD_PRELOAD: LIBFAKETIME,
      FAKETIME_TIMESTAMP_FILE: offsetFile,
      FAKETIME_NO_CACHE: '1',
      FAKETIME_DONT_FAKE_MONOTONIC: '1',
    });
    await waitForPage(host.session);
    await eventually(async () => {
      const { watching } = await awayState(host);
      return ['sleep', 'lock', 'idle:mutter'].every((signal) => watching.includes(signal));
    }, 'the host watches login1 and the idle monitor');
  });
  afterAll(async () => {
    await host?.stop();
    await fake?.stop();
    await bus?.stop();
    rmSync(home, { recursive: true, force: true });
  });

  it('counts a five-minute lock as the break: no call while locked, a fresh working period after', async () => {
    await reload(host, { 'lb.timer': { phase: 'working', endsAt: Date.now() + offset * 1000 + 2 * MINUTE, durationMs: 30 * MINUTE } });
    const calls = notifications().length;
    await fake.send('lock');
    await eventually(async () => (await heard(host)).some((event) => event.away), 'the page hears the lock');
    expect((await awayState(host)).away).toBe(true);
    // The break comes due in the middle of the absence, silently.
    pass(5 * MINUTE);
    await eventually(async () => (await timer(host)).phase === 'alert', 'the break is due');
    await fake.send('unlock');
    const record = (await eventually(async () => {
      const now = await timer(host);
      return now.phase === 'working' ? now : undefined;
    }, 'a fresh working period'))!;
    const pageNow = await host.session.execute<number>('return Date.now()');
    expect(record.durationMs).toBe(30 * MINUTE);
    expect(record.endsAt - pageNow).toBeGreaterThan(29 * MINUTE);
    const [left, back] = await heard(host);
    expect(back!.at! - left!.since).toBeGreaterThanOrEqual(5 * MINUTE);
    expect(notifications()).toHaveLength(calls);
    expect(await host.session.execute('return document.title')).toBe('Limberly');
  });

  it('changes nothing after a short lock, and nothing with the setting off', async () => {
    const seeded = { phase: 'working', endsAt: Date.now() + offset * 1000 + 20 * MINUTE, durationMs: 30 * MINUTE };
    await reload(host, { 'lb.timer': seeded });
    await fake.send('hint 1');
    pass(MINUTE);
    await fake.send('hint 0');
    await eventually(async () => (await heard(host)).some((event) => !event.away), 'the page hears the return');
    expect(await timer(host)).toEqual(seeded);

    const due = { phase: 'working', endsAt: Date.now() + offset * 1000 + MINUTE, durationMs: 30 * MINUTE };
    await reload(host, { 'lb.timer': due, 'lb.settings': { awayAsBreak: false } });
    const calls = notifications().length;
    await fake.send('saver 1');
    await eventually(async () => (await heard(host)).some((event) => event.away), 'the page hears the screen saver');
    pass(10 * MINUTE);
    await eventually(() => notifications().length > calls, 'the break is announced as ever');
    await fake.send('saver 0');
    await eventually(async () => (await heard(host)).some((event) => !event.away), 'the page hears the return');
    expect((await timer(host)).phase).toBe('alert');
    await host.session.execute(`localStorage.setItem('lb.settings', JSON.stringify({ awayAsBreak: true }))`);
  });

  it.each([
    ['sleep', 'wake'],
    ['lock', 'unlock'],
    ['fdsaver 1', 'fdsaver 0'],
    ['idle 60000', 'active'],
  ])('hears %s and %s as leaving and coming back', async (leave, comeBack) => {
    await reload(host, { 'lb.timer': { phase: 'idle', endsAt: null, durationMs: 0 } });
    const before = Date.now() + offset * 1000;
    if (leave === 'sleep') {
      // The host holds a delay lock, so the machine sleeps only once the moment is noted.
      await eventually(async () => (await fake.send('inhibitors')) === 'ok inhibitors 1', 'a delay lock on sleep');
      expect(await fake.send(leave)).toBe('ok sleep');
    } else {
      await fake.send(leave);
    }
    await eventually(async () => (await awayState(host)).away, 'away');
    pass(3 * MINUTE);
    await fake.send(comeBack);
    if (leave === 'sleep') await eventually(async () => (await fake.send('inhibitors')) === 'ok inhibitors 1', 'the lock taken again');
    const events = (await eventually(async () => {
      const list = await heard(host);
      return list.length >= 2 ? list : undefined;
    }, 'both events'))!;
    expect(events.map((event) => event.away)).toEqual([true, false]);
    // Idleness began a minute before the watch fired: at the last input.
    expect(events[0]!.since).toBeGreaterThanOrEqual(before - (leave.startsWith('idle') ? MINUTE + 5000 : 0));
    expect(events[1]!.at! - events[1]!.since).toBeGreaterThanOrEqual(3 * MINUTE);
    expect((await awayState(host)).away).toBe(false);
    expect(host.stderr()).not.toMatch(/CRITICAL|Segmentation/);
  });
});

describe('on plain X11', () => {
  const home = mkdtempSync(join(tmpdir(), 'limberly-away-x11-'));
  let bus: PrivateBus;
  let fake: FakeAwayServices;
  let host: RunningHost;

  beforeAll(async () => {
    bus = await startPrivateBus(home);
    // Screen savers but no idle monitor, and no idle time from them: the X server is asked.
    fake = await startFakeAway(home, bus.address, { mutter: false });
    host = await startHost({
      XDG_DATA_HOME: join(home, 'data'),
      XDG_CACHE_HOME: join(home, 'cache'),
      DBUS_SESSION_BUS_ADDRESS: bus.address,
      DBUS_SYSTEM_BUS_ADDRESS: fake.systemAddress,
      LIMBERLY_AWAY_IDLE_MS: '1500',
    });
    await waitForPage(host.session);
    await host.session.execute(RECORD);
  });
  afterAll(async () => {
    await host?.stop();
    await fake?.stop();
    await bus?.stop();
    rmSync(home, { recursive: true, force: true });
  });

  it('reads idleness from the X screen saver extension, and input ends it', async () => {
    await eventually(async () => (await awayState(host)).watching.includes('idle:x11'), 'the X11 fallback in use');
    // Nobody touches this display: after the test's short threshold the user is away.
    const left = (await eventually(async () => {
      const state = await awayState(host);
      return state.away ? state : undefined;
    }, 'away after the threshold without input'))!;
    execFileSync('xdotool', ['mousemove', '--sync', '10', '10', 'mousemove', '--sync', '200', '150']);
    await eventually(async () => (await heard(host)).some((event) => !event.away), 'back at the input');
    const back = (await heard(host)).find((event) => !event.away)!;
    expect(back.since).toBe(left.since);
    expect(back.at! - back.since).toBeGreaterThanOrEqual(1500);
  });

  it('shows the setting with its threshold in both languages and themes, wide and narrow, and passes the audit', async () => {
    const { session } = host;
    mkdirSync(new URL('.', artifactsDir('desktop')), { recursive: true });
    const texts = { en: 'Count time away as a break', ru: 'Считать отсутствие перерывом' };
    for (const lang of ['en', 'ru'] as const) {
      for (const theme of ['light', 'dark'] as const) {
        await session.execute(`localStorage.setItem('limberly.language', arguments[0])`, [lang]);
        await reload(host, { 'lb.settings': { theme, exerciseMinutes: 5 } });
        await session.execute(`document.querySelector('.timer-settings .icon-btn').click()`);
        const label = await session.execute<string>(
          `return document.querySelector('.setting-away input').closest('label').textContent`,
        );
        expect(label).toBe(texts[lang]);
        expect(await session.execute<string>(`return document.getElementById('setting-awayAsBreak-hint').textContent`)).toContain('5');
        await session.execute(readFileSync(axePath, 'utf8'));
        // The setting itself; the rest of the panel has its own audit.
        const violations = await session.executeAsync<Array<{ id: string; message: string; target: string }>>(
          `const done = arguments[0];
           axe.run(document.querySelector('.setting-away')).then(
             (r) => done(r.violations.flatMap((v) => v.nodes.map((n) => ({ id: v.id, target: n.target.join(' '), message: n.any?.[0]?.message ?? '' })))),
             (e) => done([{ id: 'error', target: '', message: String(e) }]));`,
        );
        const unexplained = unexplainedFindings(violations);
        expect(unexplained, `${lang} ${theme}`).toEqual([]);
        for (const width of [1200, 420]) {
          await session.setWindowRect({ width, height: 820 });
          await session.execute('return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(innerWidth))))');
          const file = `away-setting-${lang}-${theme}-${width}.png`;
          writeFileSync(new URL(file, artifactsDir('desktop')), await session.screenshot());
        }
      }
    }
  });
});

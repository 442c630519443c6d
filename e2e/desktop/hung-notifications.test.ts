// Notifications through a notification server the test controls: one that never answers, one
// that restarts with other capabilities mid-run. The window must never wait for it.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeEach, expect, it } from 'vitest';
import { type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { eventually, type PrivateBus, startPrivateBus } from '../support/fake-notifications';
import type { WebDriverSession } from '../support/webdriver';

const home = mkdtempSync(join(tmpdir(), 'limberly-hung-'));
const env = { XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') };
let bus: PrivateBus;
let running: RunningHost | undefined;

beforeEach(async () => {
  bus = await startPrivateBus(home);
});
afterEach(async () => {
  await running?.stop();
  running = undefined;
  await bus.stop();
});
afterAll(() => rmSync(home, { recursive: true, force: true }));

/** Starts a host command from the page; its outcome lands in window.__outcomes[key]. */
function start(session: WebDriverSession, key: string, cmd: string, args?: unknown): Promise<unknown> {
  return session.execute(
    `const [key, cmd, args] = arguments;
     window.__outcomes = window.__outcomes || {};
     window.__LIMBERLY_BRIDGE__.invoke(cmd, args ?? undefined).then(
       (value) => { window.__outcomes[key] = { ok: true, value }; },
       (error) => { window.__outcomes[key] = { ok: false, error: String(error && error.message) }; });`,
    [key, cmd, args ?? null],
  );
}

const outcome = (session: WebDriverSession, key: string) =>
  session.execute<unknown>('return (window.__outcomes || {})[arguments[0]] ?? null', [key]);

/**
 * Round trips of a driver call the host's main loop answers by itself (the window's rectangle,
 * no page involved) until `done` holds; the longest one, in ms.
 */
async function longestStallUntil(session: WebDriverSession, done: () => Promise<boolean>): Promise<number> {
  let longest = 0;
  const deadline = Date.now() + 30000;
  while (!(await done())) {
    if (Date.now() > deadline) throw new Error('the awaited outcome never came');
    const before = performance.now();
    await session.windowRect();
    longest = Math.max(longest, performance.now() - before);
  }
  return longest;
}

it('stays responsive with a server that never answers, answers false, and lets the page fall back', async () => {
  await bus.startServer({ hang: true });
  running = await startHost({ ...env, DBUS_SESSION_BUS_ADDRESS: bus.address });
  const { session } = running;
  await waitForPage(session);

  await start(session, 'show', 'show_notification', { title: 'Time to move!', body: 'Next: Neck rolls' });
  // The host runs every driver call on its main loop: this one returning while the show is still
  // unanswered proves that loop is not waiting on the server.
  expect(await outcome(session, 'show')).toBeNull();
  await start(session, 'close', 'close_notification');
  const commandStall = await longestStallUntil(session, async () => (await outcome(session, 'show')) !== null);
  expect(await outcome(session, 'show')).toEqual({ ok: true, value: false });
  expect(await outcome(session, 'close')).toEqual({ ok: true, value: null });
  expect(running.stderr()).toMatch(/notification failed: .*(Timeout|timed out|No reply)/i);

  // A whole break: due at start, announced, answered false after the timeout, then the page's
  // fallback reaches the server too.
  await session.execute(
    `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() - 1000, durationMs: 1800000, step: 0 }))`,
  );
  await session.navigate('app://main/');
  await waitForPage(session);
  const breakStall = await longestStallUntil(session, async () =>
    bus.calls().some((call) => call.method === 'Notify' && call.summary === 'Time to move!'),
  );
  expect(await session.execute('return document.title')).toBe('⏰ Time to move!');
  expect(bus.calls().find((call) => call.method === 'Notify')).toMatchObject({ body: 'Next: Neck rolls' });
  console.log(
    `longest main-loop stall with a hung notification server: ${commandStall.toFixed(0)} ms during a show, ` +
      `${breakStall.toFixed(0)} ms over a break (window queries answered by the host's main loop)`,
  );
  expect(running.process.exitCode).toBeNull();
});

it('keeps Notify before Close, and follows a server that restarts with other capabilities', async () => {
  await bus.startServer({ markup: false });
  // Data of its own: the test before leaves a break calling, which a start calls again.
  const quiet = { XDG_DATA_HOME: join(home, 'quiet-data'), XDG_CACHE_HOME: join(home, 'quiet-cache') };
  running = await startHost({ ...quiet, DBUS_SESSION_BUS_ADDRESS: bus.address });
  const { session } = running;
  await waitForPage(session);
  const body = 'Next: <b>Neck</b> & "rolls" \'slowly\'';

  // Sent back to back: the close must withdraw the notification the show is still waiting for.
  await start(session, 'show', 'show_notification', { title: 'Time to move!', body });
  await start(session, 'close', 'close_notification');
  await start(session, 'fallback', 'plugin:notification|notify', { options: { title: 'Fallback', body } });
  await eventually(async () => (await outcome(session, 'show')) && (await outcome(session, 'close')), 'answers');
  expect(await outcome(session, 'show')).toEqual({ ok: true, value: true });
  await eventually(() => bus.calls().some((c) => c.summary === 'Fallback'), 'the fallback reaches the server');
  const plain = bus.calls();
  const notify = plain.find((c) => c.method === 'Notify' && c.summary === 'Time to move!')!;
  expect(notify.body).toBe(body); // no markup declared: sent as it is
  expect(plain.find((c) => c.summary === 'Fallback')?.body).toBe(body);
  const closeAt = plain.findIndex((c) => c.method === 'CloseNotification');
  expect(closeAt).toBeGreaterThan(plain.indexOf(notify));
  expect(plain[closeAt]?.id).toBe(1); // the id the fake server gave the first notification

  // The server restarts and now reads markup: both paths escape from then on.
  const before = plain.length;
  await bus.startServer({ markup: true });
  await eventually(() => bus.calls().slice(before).some((c) => c.method === 'GetCapabilities'), 'capabilities re-read');
  await start(session, 'show2', 'show_notification', { title: 'Time to move!', body });
  await start(session, 'fallback2', 'plugin:notification|notify', { options: { title: 'Fallback 2', body } });
  expect(await eventually(() => outcome(session, 'show2'), 'second show')).toEqual({ ok: true, value: true });
  await eventually(() => bus.calls().some((c) => c.summary === 'Fallback 2'), 'the second fallback');
  const escaped = 'Next: &lt;b&gt;Neck&lt;/b&gt; &amp; &quot;rolls&quot; \'slowly\'';
  const after = bus.calls().slice(before);
  expect(after.find((c) => c.summary === 'Time to move!')).toMatchObject({ body: escaped, replaces: 0 });
  expect(after.find((c) => c.summary === 'Fallback 2')?.body).toBe(escaped);
});

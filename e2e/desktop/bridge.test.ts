import type { ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { displayedCount, emptyBusConfig, history, startDunst, startEmptyBus } from '../support/notification-server';
import type { WebDriverSession } from '../support/webdriver';

const home = mkdtempSync(join(tmpdir(), 'limberly-bridge-'));
const env = { XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') };
let running: RunningHost | undefined;
let dunst: ChildProcess | undefined;

afterEach(async () => {
  await running?.stop();
  running = undefined;
});
afterAll(() => {
  dunst?.kill('SIGTERM');
  rmSync(home, { recursive: true, force: true });
});

type Outcome = { ok: true; value: unknown } | { ok: false; error: string };

/** Calls a host command from the page through the bridge and reports how the promise settled. */
function invoke(session: WebDriverSession, cmd: string, args?: unknown): Promise<Outcome> {
  return session.executeAsync<Outcome>(
    `const [cmd, args, done] = arguments;
     window.__LIMBERLY_BRIDGE__.invoke(cmd, args ?? undefined).then(
       (value) => done({ ok: true, value }),
       (error) => done({ ok: false, error: String(error && error.message) }));`,
    [cmd, args ?? null],
  );
}

/** Posts raw text to the host's message handler, bypassing the bridge (as a rogue script would). */
function postRaw(session: WebDriverSession, text: string, frame = false): Promise<unknown> {
  return session.executeAsync(
    `const [text, inFrame, done] = arguments;
     let target = window;
     if (inFrame) {
       const frame = document.createElement('iframe');
       document.body.append(frame);
       target = frame.contentWindow;
     }
     const handler = target.webkit && target.webkit.messageHandlers && target.webkit.messageHandlers.limberly;
     if (!handler) return done({ noHandler: true, bridge: typeof target.__LIMBERLY_BRIDGE__ });
     handler.postMessage(text).then((answer) => done({ answer: JSON.parse(answer), bridge: typeof target.__LIMBERLY_BRIDGE__ }),
                                    (error) => done({ rejected: String(error) }));`,
    [text, frame],
  );
}

describe('the page-to-host bridge with a notification server', () => {
  beforeAll(async () => {
    dunst = await startDunst();
  });

  it('shows the break notification, replaces it, withdraws it, and reads the permission', async () => {
    running = await startHost(env);
    const { session } = running;
    await waitForPage(session);
    expect(await session.execute('return Object.isFrozen(window.__LIMBERLY_BRIDGE__)')).toBe(true);

    const first = await invoke(session, 'show_notification', { title: 'Time to move!', body: 'Next: Neck rolls' });
    const second = await invoke(session, 'show_notification', { title: 'Time to move!', body: 'Next: Shoulder rolls' });
    expect([first, second]).toEqual([
      { ok: true, value: true },
      { ok: true, value: true },
    ]);
    expect(displayedCount()).toBe(1); // the second replaced the first

    expect(await invoke(session, 'close_notification')).toEqual({ ok: true, value: null });
    expect(displayedCount()).toBe(0);
    expect(history()[0]).toMatchObject({ summary: 'Time to move!', body: 'Next: Shoulder rolls', appname: 'Limberly' });
    expect(await invoke(session, 'close_notification')).toEqual({ ok: true, value: null }); // nothing shown: still null

    for (const cmd of ['notification_permission', 'request_notification_permission']) {
      expect(await invoke(session, cmd)).toEqual({ ok: true, value: 'granted' });
    }
  });

  it('rejects bad calls with a reason and keeps running', async () => {
    running = await startHost(env);
    const { session } = running;
    await waitForPage(session);
    const rejected = async (cmd: string, args?: unknown) => {
      const outcome = await invoke(session, cmd, args);
      expect(outcome.ok, cmd).toBe(false);
      return outcome.ok ? '' : outcome.error;
    };
    expect(await rejected('no_such_command')).toBe('unknown command: no_such_command');
    expect(await rejected('show_notification', { body: 'b' })).toBe("show_notification: missing argument 'title'");
    expect(await rejected('show_notification', { title: 'Time to move!' })).toBe(
      "show_notification: missing argument 'body'",
    );
    expect(await rejected('show_notification', { title: 5, body: 'b' })).toBe(
      "show_notification: argument 'title' must be text",
    );
    expect(await rejected('show_notification', { title: 'Time\u0000to move!', body: 'b' })).toBe(
      "show_notification: argument 'title' holds a NUL character",
    );
    // Made in the page: the driver's own JSON would not carry a lone surrogate through.
    const lone = await session.executeAsync<string>(
      `const done = arguments[0];
       window.__LIMBERLY_BRIDGE__.invoke('show_notification', { title: 't', body: 'Next: ' + String.fromCharCode(0xd83d) })
         .then(() => done('answered'), (error) => done(error.message));`,
    );
    expect(lone).toBe("show_notification: argument 'body' holds a lone surrogate");
    expect(await rejected('plugin:opener|open_url', { url: 'https://example.org/' })).toBe(
      'command not allowed: plugin:opener|open_url for https://example.org/',
    );
    expect(await rejected('show_notification', { title: 'x'.repeat(100000), body: 'b' })).toMatch(/^message too large/);
    expect(displayedCount()).toBe(0); // none of them showed anything

    // Messages that do not come through the bridge carry no valid token.
    const envelope = (token?: string) => JSON.stringify({ id: 1, cmd: 'close_notification', args: {}, token });
    expect(await postRaw(session, envelope())).toMatchObject({
      answer: { ok: false, error: 'message refused: missing or wrong token' },
    });
    expect(await postRaw(session, envelope('0'.repeat(32)))).toMatchObject({
      answer: { ok: false, error: 'message refused: missing or wrong token' },
    });
    expect(await postRaw(session, '{"id":')).toMatchObject({ answer: { ok: false, error: 'malformed message: not JSON' } });
    // A frame gets no bridge, and whatever it can post is refused.
    const fromFrame = (await postRaw(session, envelope('guess'), true)) as Record<string, unknown>;
    expect(fromFrame.bridge).toBe('undefined');
    if (!fromFrame.noHandler) expect(fromFrame).toMatchObject({ answer: { ok: false } });

    expect(await invoke(session, 'close_notification')).toEqual({ ok: true, value: null });
    expect(running.process.exitCode).toBeNull();
  });
});

describe('the bridge without a notification server', () => {
  it('answers false, attempts the fallback, says why on stderr, and keeps running', async () => {
    const config = join(home, 'empty-bus.conf');
    writeFileSync(config, emptyBusConfig);
    const bus = await startEmptyBus(config);
    try {
      running = await startHost({ ...env, DBUS_SESSION_BUS_ADDRESS: bus.address });
      const { session } = running;
      await waitForPage(session);
      expect(await invoke(session, 'show_notification', { title: 'Time to move!', body: 'Next: Neck rolls' })).toEqual({
        ok: true,
        value: false,
      });
      expect(running.stderr()).toMatch(/notification failed: .+/);
      expect(
        await invoke(session, 'plugin:notification|notify', { options: { title: 'Time to move!', body: 'Next' } }),
      ).toEqual({ ok: true, value: null });
      expect(await invoke(session, 'close_notification')).toEqual({ ok: true, value: null });
      expect(running.process.exitCode).toBeNull();
    } finally {
      bus.stop();
    }
  });
});

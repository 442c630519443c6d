// The real host's updater commands where the program runs from the build tree: updates come from
// wherever it was installed, so nothing is offered, nothing can be installed, and no banner shows.
import { describe, expect, it } from 'vitest';
import { hostPerTest, waitForPage } from '../support/desktop-host';

const host = hostPerTest('limberly-updater-');

describe('the updater outside a per-user install', () => {
  it('offers nothing, installs nothing, shows no banner', async () => {
    const running = await host.start();
    const { session } = running;
    await waitForPage(session);
    const call = (cmd: string, args: unknown) =>
      session.executeAsync<unknown>(
        `const [cmd, args, done] = arguments;
         window.__LIMBERLY_BRIDGE__.invoke(cmd, args).then(
           (value) => done({ ok: true, value }),
           (error) => done({ ok: false, error: String(error && error.message) }));`,
        [cmd, args],
      );
    expect(await call('plugin:updater|check', {})).toEqual({ ok: true, value: null });
    expect(await call('plugin:updater|download_and_install', { rid: 1, onEvent: '__CHANNEL__:1' })).toEqual({
      ok: false,
      error: 'plugin:updater|download_and_install: no update with rid 1',
    });
    expect(await call('plugin:updater|download', { rid: 1 })).toEqual({
      ok: false,
      error: 'unknown command: plugin:updater|download',
    });
    const banners = await session.executeAsync<number>(
      'arguments[0](document.querySelectorAll(".update-banner").length)',
    );
    expect(banners).toBe(0);
    expect(running.process.exitCode).toBeNull();
  });
});

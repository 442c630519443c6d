// The break's tone needs an audio output in GStreamer, which the web view plays through. Without
// one the tone is silent: Test notification must say so rather than leave the user waiting.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { expect, it } from 'vitest';
import { hostPerTest, startHost, waitForPage } from '../support/desktop-host';

const host = hostPerTest('limberly-tone-');

/**
 * Presses Test notification, then answers the settings block's alert once the page has had the
 * same answer from the audio device as the panel (a resume of its own, which settles after it).
 */
async function testNotificationAlert(session: Awaited<ReturnType<typeof startHost>>['session']) {
  return session.executeAsync<string | null>(
    `const done = arguments[arguments.length - 1];
     document.querySelector('.timer-settings .icon-btn').click();
     const press = () => {
       const button = document.querySelector('.setting-test button');
       if (!button) return requestAnimationFrame(press);
       button.click();
       const settled = () => requestAnimationFrame(() => done(document.querySelector('.setting-test [role=alert]')?.textContent ?? null));
       new AudioContext().resume().then(settled, settled);
     };
     press();`,
  );
}

it.each([
  { name: 'a system without an audio output for the tone', plugins: 'none', alert: /No tone can be played/ },
  { name: 'the usual system', plugins: 'system', alert: null },
])('Test notification on $name', async ({ plugins, alert }) => {
  const empty = join(host.home, 'no-plugins');
  mkdirSync(empty, { recursive: true });
  // GStreamer finds no plugin at all: no sink for the web view's audio.
  const noPlugins = { GST_PLUGIN_SYSTEM_PATH_1_0: empty, GST_PLUGIN_PATH_1_0: empty, GST_REGISTRY_1_0: join(empty, 'registry.bin') };
  const running = await startHost({ ...host.env, ...(plugins === 'none' ? noPlugins : {}) });
  try {
    await waitForPage(running.session);
    const shown = await testNotificationAlert(running.session);
    if (alert) expect(shown).toMatch(alert);
    else expect(shown).toBeNull();
  } finally {
    await running.stop();
  }
});

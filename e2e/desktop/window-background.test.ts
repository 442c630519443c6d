// The window keeps the page's background for the next start, so a dark page does not open on
// white: the host writes what the page reports, and takes nothing else from it.
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, expect, it } from 'vitest';
import { instanceFor, type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { eventually } from '../support/fake-notifications';

const home = mkdtempSync(join(tmpdir(), 'limberly-background-'));
const env = { XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') };
const kept = join(env.XDG_DATA_HOME, `limberly-${instanceFor(env)}`, 'window-background');
const read = () => (existsSync(kept) ? readFileSync(kept, 'utf8') : '');
let running: RunningHost | undefined;

afterEach(async () => {
  await running?.stop();
  running = undefined;
});
afterAll(() => rmSync(home, { recursive: true, force: true }));

it('keeps the background of each theme the user picks, and refuses anything but a colour', async () => {
  running = await startHost(env);
  await waitForPage(running.session);
  const session = running.session;
  const pick = (name: string) => session.execute(`document.querySelector('[aria-label="${name}"]').click()`);
  await pick('Dark theme');
  await eventually(() => read() === '#121714\n', 'the dark background kept');
  await pick('Light theme');
  await eventually(() => read() === '#f3f6f1\n', 'the light background kept');

  const refused = await session.executeAsync<string>(
    `const done = arguments[arguments.length - 1];
     window.__LIMBERLY_BRIDGE__.invoke('set_window_background', { color: 'url(x)' }).then(() => done('kept'), (e) => done(e.message));`,
  );
  expect(refused).toBe("set_window_background: argument 'color' must be #rrggbb");
  expect(read()).toBe('#f3f6f1\n');
});

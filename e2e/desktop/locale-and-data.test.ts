// What the host takes from the desktop at start: its languages, and a data folder that may not
// take writes.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach, expect, it } from 'vitest';
import { instanceFor, type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { eventually } from '../support/fake-notifications';
import { artifactsDir } from '../support/ports';

const home = mkdtempSync(join(tmpdir(), 'limberly-locale-'));
let running: RunningHost | undefined;
const locale = (lang: string) => ({ LANG: lang, LANGUAGE: '', LC_ALL: '', LC_MESSAGES: '' });

afterEach(async () => {
  await running?.stop();
  running = undefined;
});
afterAll(() => rmSync(home, { recursive: true, force: true }));

it('starts in Russian on a Russian desktop when the user has chosen nothing', async () => {
  running = await startHost({ XDG_DATA_HOME: join(home, 'ru', 'data'), XDG_CACHE_HOME: join(home, 'ru', 'cache'), ...locale('ru_RU.UTF-8') });
  await waitForPage(running.session);
  expect(
    await running.session.execute('return [document.documentElement.lang, navigator.languages[0], /[а-яё]{4}/i.test(document.body.innerText)]'),
  ).toEqual(['ru', 'ru-RU', true]);
});

it('names an unwritable data folder on stderr and in a banner, and keeps running', async () => {
  mkdirSync(artifactsDir('desktop'), { recursive: true });
  const blocker = join(home, 'not-a-folder');
  writeFileSync(blocker, 'a file where the data folder should be');
  for (const [lang, theme, width] of [
    ['en_US.UTF-8', 'light', 1200],
    ['ru_RU.UTF-8', 'dark', 420],
  ] as const) {
    const env = { XDG_DATA_HOME: blocker, XDG_CACHE_HOME: join(home, 'cache'), ...locale(lang) };
    running = await startHost({ ...env, GTK_THEME: theme === 'dark' ? 'Adwaita:dark' : 'Adwaita' });
    const { session } = running;
    await waitForPage(session);
    const folder = join(blocker, `limberly-${instanceFor(env)}`);
    const banner = await eventually(
      () => session.execute<string | null>('return document.querySelector(".data-folder-banner")?.textContent ?? null'),
      'the banner',
    );
    expect(banner).toContain(folder);
    expect(banner).toContain('Not a directory');
    expect(running.stderr().match(/^limberly: cannot write the data folder .*$/gm)).toEqual([
      `limberly: cannot write the data folder ${folder}: Not a directory; changes will not be kept`,
    ]);
    await session.setWindowRect({ width, height: 800 });
    const file = `data-folder-banner-${lang.slice(0, 2)}-${theme}-${width}.png`;
    writeFileSync(fileURLToPath(new URL(file, artifactsDir('desktop'))), await session.screenshot());
    expect(running.process.exitCode).toBeNull();
    await running.stop();
    running = undefined;
  }
});

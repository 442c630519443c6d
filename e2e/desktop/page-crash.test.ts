// The page's process crashing again and again: reloads within a limit, then an error page
// whose button brings the program back. The window is never left blank.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach, expect, it } from 'vitest';
import { type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { eventually } from '../support/fake-notifications';
import { artifactsDir } from '../support/ports';
import { processTree } from '../support/process-tree';
import type { WebDriverSession } from '../support/webdriver';

const home = mkdtempSync(join(tmpdir(), 'limberly-crash-'));
const env = { XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') };
let running: RunningHost | undefined;
const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
// The driver drops its session when the page's process dies; each crash attaches a new one.
let session: WebDriverSession;

afterEach(async () => {
  await running?.stop();
  running = undefined;
});
afterAll(() => rmSync(home, { recursive: true, force: true }));

const comm = (pid: number) => {
  try {
    return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return '';
  }
};
const webProcesses = (host: RunningHost) =>
  processTree(host.process.pid!).filter((pid) => comm(pid).startsWith('WebKitWebProces'));

type Shown = { url: string; reload: boolean; app: boolean };

async function shown(): Promise<Shown> {
  return session.execute<Shown>(
    `return { url: location.href, reload: !!document.getElementById('reload'),
              app: !!document.getElementById('root')?.childElementCount }`,
  );
}

/** Kills the page's process (SIGKILL: its engine catches SIGSEGV) and waits for what replaces it. */
async function crash(host: RunningHost): Promise<Shown> {
  const [victim] = webProcesses(host);
  expect(victim).toBeDefined();
  process.kill(victim!, 'SIGKILL');
  await eventually(() => !webProcesses(host).includes(victim!), 'the killed process gone');
  session = await host.reattach();
  const now = await eventually(async () => {
    const page = await shown();
    return page.app || page.reload ? page : undefined;
  }, 'a page after the crash');
  return now!;
}

it('reloads after a crash, shows the error page when crashes repeat, and reloads from there', async () => {
  running = await startHost({ ...env, LANG: 'en_US.UTF-8', LANGUAGE: '', LC_ALL: '', LC_MESSAGES: '' });
  session = running.session;
  await waitForPage(session);
  for (let i = 1; i <= 3; i++) {
    expect(await crash(running), `crash ${i}`).toMatchObject({ app: true, reload: false });
  }
  expect(await crash(running)).toMatchObject({ url: 'app://main/stopped', reload: true, app: false });
  expect(await session.execute('return document.querySelector("h1").textContent')).toBe(
    'Limberly stopped working',
  );
  // Crashing on the error page itself still leaves a way back.
  expect(await crash(running)).toMatchObject({ reload: true });

  await session.execute(`document.getElementById('reload').focus()`);
  await session.execute(`document.getElementById('reload').click()`);
  await eventually(async () => (await shown()).app, 'the program after Reload');
  expect(running.stderr().match(/the page's process ended \(crash\); reloading/g)).toHaveLength(3);
  expect(running.stderr().match(/showing the error page/g)).toHaveLength(2);
  expect(running.process.exitCode).toBeNull();
});

it('shows the error page in Russian on a Russian desktop', async () => {
  running = await startHost({ ...env, LANG: 'ru_RU.UTF-8', LANGUAGE: '', LC_ALL: '', LC_MESSAGES: '' });
  session = running.session;
  await waitForPage(session);
  for (let i = 0; i < 4; i++) await crash(running);
  expect(
    await session.execute('return [document.documentElement.lang, document.getElementById("reload").textContent]'),
  ).toEqual(['ru', 'Перезагрузить']);
});

// The driver's screenshot never completes on this page (it does on the program's), so the
// pictures are taken of the whole X screen.
it('looks right in both languages, wide and narrow, light and dark', async () => {
  mkdirSync(artifactsDir('desktop'), { recursive: true });
  for (const [lang, locale] of [
    ['en', 'en_US.UTF-8'],
    ['ru', 'ru_RU.UTF-8'],
  ] as const) {
    for (const theme of ['light', 'dark'] as const) {
      running = await startHost({
        ...env,
        LANG: locale,
        LANGUAGE: '',
        LC_ALL: '',
        LC_MESSAGES: '',
        GTK_THEME: theme === 'dark' ? 'Adwaita:dark' : 'Adwaita',
      });
      session = running.session;
      await waitForPage(session);
      await session.navigate('app://main/stopped');
      expect(await session.execute('return document.getElementById("reload").getAttribute("href")')).toBe(
        'app://main/index.html',
      );
      await session.execute(readFileSync(axePath, 'utf8'));
      const violations = await session.executeAsync<string[]>(
        `const done = arguments[0];
         axe.run().then((r) => done(r.violations.map((v) => v.id + ': ' + v.nodes.length)), (e) => done([String(e)]));`,
      );
      expect(violations, `${lang} ${theme}`).toEqual([]);
      // Keyboard alone: the first Tab reaches the button.
      expect(
        await session.execute('document.body.focus(); return document.querySelector("a").tabIndex >= 0'),
      ).toBe(true);
      for (const [width, label] of [
        [1200, 'wide'],
        [420, 'narrow'],
      ] as const) {
        await session.setWindowRect({ width, height: 700 });
        const file = `crash-page-${lang}-${theme}-${label}.png`;
        // The resize reaches the page before its answer comes back; one more round trip lets it paint.
        await session.execute('return new Promise((done) => requestAnimationFrame(() => done(innerWidth)))');
        execFileSync('import', ['-window', 'root', fileURLToPath(new URL(file, artifactsDir('desktop')))]);
      }
      await running.stop();
      running = undefined;
    }
  }
});

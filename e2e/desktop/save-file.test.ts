// Exporting the history from the real window: the page asks the host to save its CSV, the host
// opens GTK's save dialog modal to the window and writes the file the dialog gives it. No user
// sits at Xvfb, so the program (under automation only) answers its own dialog with the file named
// in LIMBERLY_TEST_SAVE_ANSWER: it sets the dialog's folder and name and presses its Save button.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, describe, expect, it } from 'vitest';
import { type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { eventually } from '../support/fake-notifications';
import type { WebDriverSession } from '../support/webdriver';

const home = mkdtempSync(join(tmpdir(), 'limberly-save-'));
const base = { XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache'), HOME: home };
let running: RunningHost | undefined;

afterEach(async () => {
  await running?.stop();
  running = undefined;
});
afterAll(() => rmSync(home, { recursive: true, force: true }));

type Outcome = { ok: true; value: unknown } | { ok: false; error: string };

function invoke(session: WebDriverSession, cmd: string, args: unknown): Promise<Outcome> {
  return session.executeAsync<Outcome>(
    `const [cmd, args, done] = arguments;
     window.__LIMBERLY_BRIDGE__.invoke(cmd, args).then(
       (value) => done({ ok: true, value }),
       (error) => done({ ok: false, error: String(error && error.message) }));`,
    [cmd, args],
  );
}

/** Waits in the page (by animation frames, not by time) until the selector's text matches. */
function waitForText(session: WebDriverSession, selector: string, pattern: string): Promise<string> {
  return session.executeAsync<string>(
    `const [selector, pattern, done] = arguments;
     const check = () => {
       const text = document.querySelector(selector)?.textContent ?? '';
       new RegExp(pattern).test(text) ? done(text) : requestAnimationFrame(check);
     };
     check();`,
    [selector, pattern],
  );
}

describe('saving the history as CSV', () => {
  it('writes the file the save dialog was given, from the history dialog’s export button', async () => {
    const target = join(home, 'exports', 'my-history.csv');
    rmSync(join(home, 'exports'), { recursive: true, force: true });
    mkdirSync(join(home, 'exports'));
    running = await startHost({ ...base, LIMBERLY_TEST_SAVE_ANSWER: target });
    const { session } = running;
    await waitForPage(session);
    const log = [
      { exerciseId: 'squats', status: 'done', at: '2026-05-19T08:00:00.000Z' },
      { exerciseId: 'ex_gone', status: 'skipped', at: '2026-05-19T09:00:00.000Z' },
    ];
    await session.execute(`localStorage.setItem('lb.stats', arguments[0]); localStorage.setItem('limberly.language', 'en');`, [
      JSON.stringify(log),
    ]);
    // Navigation through the driver returns once the new document has loaded; a reload started from
    // a script would let the next step still find (and click in) the old one.
    await session.navigate(await session.url());
    await waitForPage(session);
    await session.execute(`document.querySelector('.done-today').click()`);
    await waitForText(session, 'dialog[open] h2', 'History');
    await session.execute(
      `[...document.querySelectorAll('dialog[open] button')].find((b) => b.textContent.trim() === 'Export CSV').click()`,
    );
    expect(await waitForText(session, '.history-export-status', '\\S')).toBe('The log was saved.');

    const csv = readFileSync(target, 'utf8');
    expect(csv.startsWith('\uFEFFdate,time,exercise_id,exercise,status\r\n')).toBe(true);
    const rows = csv.trimEnd().split('\r\n').slice(1);
    expect(rows).toHaveLength(2);
    expect(rows[0]).toMatch(/^2026-05-19,\d\d:00:00,squats,Bodyweight squats,done$/);
    expect(rows[1]).toMatch(/^2026-05-19,\d\d:00:00,ex_gone,Deleted exercise,skipped$/);
  });

  /** A log of `count` exercises built in the page, every 18 minutes back from now. */
  const seedLog = async (session: WebDriverSession, count: number, language = 'en') => {
    await session.execute(
      `const [count, language] = arguments;
       const ids = ['squats', 'chin_tucks', 'ex_gone'];
       const log = [];
       const start = Date.now() - count * 18 * 60000;
       for (let i = 0; i < count; i++) {
         log.push({ exerciseId: ids[i % 3], status: i % 7 ? 'done' : 'skipped', at: new Date(start + i * 18 * 60000).toISOString() });
       }
       localStorage.setItem('lb.stats', JSON.stringify(log));
       localStorage.setItem('limberly.language', language);`,
      [count, language],
    );
    await session.navigate(await session.url());
    await waitForPage(session);
  };
  const exportFromHistory = async (session: WebDriverSession, title: string, button: string) => {
    await session.execute(`document.querySelector('.done-today').click()`);
    await waitForText(session, 'dialog[open] h2', title);
    await session.execute(
      `[...document.querySelectorAll('dialog[open] button')].find((b) => b.textContent.trim() === arguments[0]).click()`,
      [button],
    );
    return waitForText(session, '.history-export-status', '\\S');
  };

  it('exports ten years of the log (70,000 entries) through the real window', async () => {
    const target = join(home, 'exports', 'ten-years.csv');
    rmSync(join(home, 'exports'), { recursive: true, force: true });
    mkdirSync(join(home, 'exports'));
    running = await startHost({ ...base, LIMBERLY_TEST_SAVE_ANSWER: target });
    const { session } = running;
    await waitForPage(session);
    await seedLog(session, 70000);
    const started = Date.now();
    expect(await exportFromHistory(session, 'History', 'Export CSV')).toBe('The log was saved.');
    console.log(`70,000 entries exported in ${Date.now() - started} ms (dialog answered at once)`);

    const rows = readFileSync(target, 'utf8').trimEnd().split('\r\n');
    expect(rows[0]).toBe('\uFEFFdate,time,exercise_id,exercise,status');
    expect(rows).toHaveLength(70001);
    expect(rows[1]).toMatch(/^\d{4}-\d\d-\d\d,\d\d:\d\d:\d\d,squats,Bodyweight squats,skipped$/);
    expect(rows[70000]).toMatch(/,squats,Bodyweight squats,done$/);
  });

  it('leaves the chosen file as it was when the write fails, and says so in the interface’s language', async () => {
    const folder = join(home, 'full');
    const target = join(folder, 'history.csv');
    rmSync(folder, { recursive: true, force: true });
    mkdirSync(folder);
    const before = 'x'.repeat(11999) + '\n';
    writeFileSync(target, before);
    running = await startHost({ ...base, LIMBERLY_TEST_SAVE_ANSWER: target });
    const { session } = running;
    await waitForPage(session);
    await seedLog(session, 600, 'ru');
    // The disk fills up part of the way: the host may write no file larger than 16 KiB.
    execFileSync('prlimit', ['--pid', String(running.process.pid), '--fsize=16384:16384']);
    const status = await exportFromHistory(session, 'История', 'Экспорт в CSV');
    expect(status).toMatch(/^Не удалось сохранить файл\. Выбранный файл остался прежним\.Подробности: .*File too large/);
    expect(readFileSync(target, 'utf8')).toBe(before);
    expect(readdirSync(folder)).toEqual(['history.csv']);
  });

  it('keeps following the window’s size after the save dialog has come and gone', async () => {
    running = await startHost({ ...base, LIMBERLY_TEST_SAVE_ANSWER: '' });
    const { session } = running;
    await waitForPage(session);
    await seedLog(session, 20);
    // Cancelled from the History's own button, as a user would; the History stays open.
    await session.execute(`document.querySelector('.done-today').click()`);
    await waitForText(session, 'dialog[open] h2', 'History');
    await session.execute(
      `[...document.querySelectorAll('dialog[open] button')].find((b) => b.textContent.trim() === 'Export CSV').click()`,
    );
    // The chooser came and went: the program shows one window again.
    const shownWindows = () => {
      try {
        return execFileSync('xdotool', ['search', '--onlyvisible', '--pid', String(running!.process.pid)], {
          encoding: 'utf8',
        })
          .trim()
          .split('\n').length;
      } catch {
        return 0; // none shown
      }
    };
    await eventually(() => shownWindows() === 2, 'the save dialog is shown');
    await eventually(() => shownWindows() === 1, 'the save dialog is gone');
    const follows = async () => {
      for (const [width, height] of [
        [420, 560],
        [1200, 800],
      ]) {
        await session.setWindowRect({ width, height });
        const seen = await session.executeAsync<[number, number]>(
          `const [width, height, done] = arguments;
           const check = () => innerWidth === width && innerHeight === height ? done([innerWidth, innerHeight]) : requestAnimationFrame(check);
           check();`,
          [width, height],
        );
        expect(seen).toEqual([width, height]);
      }
    };
    await follows();
    await session.execute(`document.querySelector('dialog[open] .modal-close, dialog[open] button[aria-label]').click()`);
    await follows();
  });

  it('answers a cancelled dialog as cancelled, writing nothing, and refuses a name that is a path', async () => {
    running = await startHost({ ...base, LIMBERLY_TEST_SAVE_ANSWER: '' });
    const { session } = running;
    await waitForPage(session);
    expect(await invoke(session, 'save_text_file', { suggested_name: 'cancelled.csv', text: 'x' })).toEqual({
      ok: true,
      value: 'cancelled',
    });
    expect(existsSync(join(home, 'cancelled.csv'))).toBe(false);
    expect(existsSync(join(home, 'Documents', 'cancelled.csv'))).toBe(false);
    expect(await invoke(session, 'save_text_file', { suggested_name: '../escape.csv', text: 'x' })).toEqual({
      ok: false,
      error: "save_text_file: argument 'suggested_name' must not start with a dot",
    });
    // The dialog is gone and the next one opens: one at a time, never left stuck.
    expect(await invoke(session, 'save_text_file', { suggested_name: 'again.csv', text: 'x' })).toEqual({
      ok: true,
      value: 'cancelled',
    });
  });
});

// The history dialog in Chromium: opened from today's tally by keyboard alone, in English and
// Russian, audited with axe, photographed in both themes at both widths, and its CSV exported as
// a download (the plain browser's way; the desktop host's save dialog has its own test).
import { mkdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import { audit } from '../support/axe-audit';
import { artifactsDir } from '../support/ports';
import { builtUiInChromium, type OpenOptions } from '../support/built-ui';

const shotsDir = artifactsDir('browser');
const ui = builtUiInChromium();
const SLOW = 120000;
beforeAll(() => {
  mkdirSync(shotsDir, { recursive: true });
});

type Language = 'en' | 'ru';

// Wednesday 20 May 2026, 10:00 in Berlin.
const NOW = Date.UTC(2026, 4, 20, 8, 0);
const DAY = 86_400_000;
const at = (daysBack: number, hour = 10) => new Date(NOW - daysBack * DAY + (hour - 10) * 3_600_000).toISOString();

const customSet = {
  id: 'set_mine',
  name: 'Mine',
  description: '',
  color: 'teal',
  perBreak: 1,
  exercises: [{ id: 'ex_wiggle', name: 'Wiggle, "free"', description: '', muscles: { view: 'back', main: ['traps'] } }],
  createdAt: '',
  updatedAt: '',
};

// Today and the two days before, a gap, then four days in a row; a deleted set's entry today.
const log = [
  ...[9, 8, 7, 6].map((d) => ({ exerciseId: 'squats', status: 'done', at: at(d) })),
  { exerciseId: 'plank', status: 'skipped', at: at(2, 9) },
  { exerciseId: 'squats', status: 'done', at: at(2) },
  { exerciseId: 'ex_wiggle', status: 'done', at: at(1) },
  { exerciseId: 'squats', status: 'done', at: at(0, 8) },
  { exerciseId: 'ex_gone', status: 'done', at: at(0, 9) },
];

const words = {
  en: {
    tally: /exercises done today/,
    title: 'History',
    deleted: 'Deleted exercise',
    streak: ['3 days', '4 days'],
    squats: 'Bodyweight squats',
    period30: '30 days',
    export: 'Export CSV',
    close: 'Close',
    empty: /Nothing here yet/,
    today: 'Wed',
  },
  ru: {
    tally: /упр. сделано сегодня/,
    title: 'История',
    deleted: 'Удалённое упражнение',
    streak: ['3 дня', '4 дня'],
    squats: 'Приседания',
    period30: '30 дней',
    export: 'Экспорт в CSV',
    close: 'Закрыть',
    empty: /Здесь пока пусто/,
    today: 'ср',
  },
} satisfies Record<Language, Record<string, unknown>>;

/** The main screen on NOW, its clock stopped, with the log above and the options' own seed on top. */
const open = (options: OpenOptions = {}) =>
  ui.open({
    timezoneId: 'Europe/Berlin',
    pausedAt: NOW,
    ...options,
    seed: { 'lb.stats': log, 'lb.customSets': [customSet], ...options.seed },
  });

const dialog = (page: Page) => page.locator('dialog[open]').last();
/** The focused element's text, or its label's for a form control. */
const focusedText = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement as (HTMLElement & { labels?: NodeListOf<HTMLLabelElement> }) | null;
    return (element?.labels?.[0] ?? element)?.textContent?.trim() ?? '';
  });



// The audit waits on the page's timers, so the clock has to run; the dialog's day is drawn already.
async function auditAfterClock(page: Page) {
  await page.clock.resume();
  return audit(page);
}

/** Tabs forward from where the focus is until an element with this text has it. */
async function tabTo(page: Page, text: string): Promise<void> {
  for (let i = 0; i < 40; i++) {
    if ((await focusedText(page)) === text) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`no focusable element reads "${text}"`);
}

describe.each<Language>(['en', 'ru'])('in %s', (language) => {
  const w = words[language];

  it(
    'opens from today’s tally by keyboard, shows the days, streaks, areas and top exercises, and exports the log',
    async () => {
      const { page, errors, close } = await open({ language });
      const tally = page.getByRole('button', { name: w.tally });
      await tally.focus();
      await page.keyboard.press('Enter');
      const history = dialog(page);
      await history.getByRole('heading', { name: w.title, level: 2 }).waitFor();

      // Seven bars, today last, in the page's language; the deleted exercise counts in today's bar.
      expect(await history.locator('.history-bar-count').allTextContents()).toEqual(['1', '0', '0', '0', '1', '1', '2']);
      expect(await history.locator('.history-bar.today .history-bar-day').textContent()).toBe(w.today);
      expect(await history.locator('.history-streaks dd').allTextContents()).toEqual(w.streak);
      expect(await history.locator('.history-grid li').count()).toBe(7 * 11 + 3);
      expect(await history.locator('.history-grid li.level-4').count()).toBe(1);
      // Today's cell names its day and count for a screen reader.
      expect(await history.locator('.history-grid li').last().textContent()).toMatch(/20.*2/);

      const top = await history.locator('.history-top-name').allTextContents();
      expect(top[0]).toBe(w.squats);
      expect(top).toContain(w.deleted);
      expect(top).toContain('Wiggle, "free"');
      // The last 7 days worked the quads and the traps; the figure shades both.
      expect(await history.locator('.history-figure-svg [data-muscle="quads"]').first().getAttribute('data-level')).toBe('4');
      expect(Number(await history.locator('.history-figure-svg [data-muscle="traps"]').getAttribute('data-level'))).toBeGreaterThan(0);
      expect(await history.locator('.history-figure-svg [data-muscle="calves"]').getAttribute('data-level')).toBe('0');
      expect(await auditAfterClock(page)).toEqual([]);

      // The period by keyboard: the arrow moves to 30 days, which adds the squats of a week ago.
      await tabTo(page, '7 ' + (language === 'en' ? 'days' : 'дней'));
      await page.keyboard.press('ArrowRight');
      expect(await history.locator('.history-period .active').textContent()).toBe(w.period30);
      expect(await history.locator('.history-area-weight').first().textContent()).toBe('6');

      // Export: a download of the CSV, one row per entry, names in the page's language.
      await tabTo(page, w.export);
      const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
      expect(download.suggestedFilename()).toBe('limberly-history-2026-05-20.csv');
      const csv = readFileSync((await download.path())!, 'utf8');
      const rows = csv.replace(/^\uFEFF/, '').trimEnd().split('\r\n');
      expect(rows).toHaveLength(log.length + 1);
      expect(rows[0]).toBe('date,time,exercise_id,exercise,status');
      expect(rows).toContain(`2026-05-18,09:00:00,plank,${language === 'en' ? 'Forearm plank' : 'Планка на локтях'},skipped`);
      expect(rows).toContain(`2026-05-19,10:00:00,ex_wiggle,"Wiggle, ""free""",done`);
      expect(rows).toContain(`2026-05-20,09:00:00,ex_gone,${w.deleted},done`);

      await page.keyboard.press('Escape');
      await history.waitFor({ state: 'detached' });
      expect(await page.evaluate(() => document.activeElement?.classList.contains('done-today'))).toBe(true);
      expect(errors).toEqual([]);
      await close();
    },
    SLOW,
  );

  it(
    'says so when there is no history yet, with the figure unshaded',
    async () => {
      const { page, errors, close } = await open({ language, seed: { 'lb.stats': [] } });
      await page.getByRole('button', { name: w.tally }).click();
      const history = dialog(page);
      await history.locator('.history-empty').waitFor();
      expect(await history.locator('.history-empty').textContent()).toMatch(w.empty);
      expect(await history.locator('.history-figure-svg [data-level]:not([data-level="0"])').count()).toBe(0);
      expect(await auditAfterClock(page)).toEqual([]);
      await history.getByRole('button', { name: w.close, exact: true }).last().click();
      await history.waitFor({ state: 'detached' });
      expect(errors).toEqual([]);
      await close();
    },
    SLOW,
  );

  it.each<[number, 'light' | 'dark']>([
    [1200, 'light'],
    [1200, 'dark'],
    [420, 'light'],
    [420, 'dark'],
  ])(
    'passes the audit at %i px in the %s theme (screenshot)',
    async (width, colorScheme) => {
      const { page, errors, close } = await open({ language, width, colorScheme });
      await page.getByRole('button', { name: w.tally }).click();
      const history = dialog(page);
      await history.locator('.history-bars').waitFor();
      expect(await auditAfterClock(page)).toEqual([]);
      await page.screenshot({ path: fileURLToPath(new URL(`history-${language}-${colorScheme}-${width}.png`, shotsDir)) });
      // The lower half as well, where the figure and the top list sit at narrow widths.
      await history.locator('.history-top-list').scrollIntoViewIfNeeded();
      await page.screenshot({ path: fileURLToPath(new URL(`history-${language}-${colorScheme}-${width}-lower.png`, shotsDir)) });
      expect(errors).toEqual([]);
      await close();
    },
    SLOW,
  );
});

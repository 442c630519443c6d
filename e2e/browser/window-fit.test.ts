// The window at its default size (1200 × 800) and at its smallest (420 × 560), as the desktop
// host shows it (every row of the settings panel there is): the settings panel and the catalog's
// results reachable, no sideways scroll, the break's buttons on the first screen, room for the set
// editor's form, whole names in the set picker, and catalog exercises of a set in the language of
// the moment. Screenshots of every dialog in both sizes, themes and languages, to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Locator, Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import { audit } from '../support/axe-audit';
import { artifactsDir } from '../support/ports';
import { builtUiInChromium, type OpenOptions } from '../support/built-ui';

const shotsDir = artifactsDir('window-fit');
const ui = builtUiInChromium();
const SLOW = 180000;
beforeAll(() => {
  mkdirSync(shotsDir, { recursive: true });
});

type Language = 'en' | 'ru';
// Monday 15 June 2026, 10:00 in Berlin.
const MORNING = Date.UTC(2026, 5, 15, 8, 0);
const MINUTE = 60000;
const DEFAULT = { width: 1200, height: 800 } as const;
const SMALLEST = { width: 420, height: 560 } as const;
const SIZES = [DEFAULT, SMALLEST] as const;

const dialogs = (page: Page) => page.locator('dialog[open]');
const top = (page: Page) => dialogs(page).last();

/**
 * The desktop host's bridge as a desktop without a tray answers it: notifications allowed, the
 * user present and free. It brings every row of the settings panel that the window has.
 */
function desktopBridge() {
  const answers: Record<string, unknown> = {
    notification_permission: 'granted',
    request_notification_permission: 'granted',
    show_notification: true,
    close_notification: null,
    autostart_enabled: false,
    away_state: { away: false, watching: true },
    busy_state: { busy: false },
    set_tray_state: { available: false },
    set_keep_running: { available: false },
    data_folder_status: null,
    set_window_background: null,
    'plugin:updater|check': null,
  };
  const bridge = {
    invoke: (cmd: string) =>
      cmd in answers ? Promise.resolve(answers[cmd]) : Promise.reject(new Error(`unknown command: ${cmd}`)),
    transformCallback: () => 0,
    unregisterCallback: () => {},
    listen: () => () => {},
  };
  Object.defineProperty(window, '__LIMBERLY_BRIDGE__', { value: Object.freeze(bridge) });
}

/**
 * The main screen as the desktop window shows it, on a Monday morning. Its clock runs (the page's
 * effects wait on its frames and timers), and a test jumps it forward to a break.
 */
async function open(options: OpenOptions) {
  const opened = await ui.open({
    pausedAt: MORNING,
    timezoneId: 'Europe/Berlin',
    ...options,
    beforeLoad: async (page) => {
      await page.addInitScript(desktopBridge);
      await options.beforeLoad?.(page);
    },
  });
  await opened.page.clock.resume();
  return opened;
}

async function shot(page: Page, name: string): Promise<void> {
  await page.screenshot({ path: fileURLToPath(new URL(`${name}.png`, shotsDir)) });
}

/**
 * Where an element lies against the window, as text a failure can show: "inside" when its whole
 * box is in the window and the topmost element at its centre is it or inside it.
 */
const placeInWindow = (element: Locator) =>
  element.evaluate((node) => {
    const box = node.getBoundingClientRect();
    const inside = box.height > 0 && box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth;
    const atCentre = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    const round = (n: number) => Math.round(n);
    if (inside && atCentre && node.contains(atCentre)) return 'inside';
    return `box ${round(box.left)},${round(box.top)}–${round(box.right)},${round(box.bottom)} in ${innerWidth}×${innerHeight}, on top: ${atCentre?.className ?? 'nothing'}`;
  });

const focusedText = (page: Page) => page.evaluate(() => document.activeElement?.textContent?.trim() ?? '');

/** Tabs forward until the focused element reads `text`; the number of presses it took. */
async function tabTo(page: Page, text: string, limit = 40): Promise<number> {
  for (let i = 0; i < limit; i++) {
    if ((await focusedText(page)) === text) return i;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached "${text}": at "${await focusedText(page)}"`);
}

const sideways = (page: Page) =>
  page.evaluate(() => {
    const root = document.scrollingElement!;
    window.scrollTo(40, window.scrollY);
    return { overflow: root.scrollWidth - root.clientWidth, scrolled: window.scrollX };
  });

function entry(id: string, name: string, catalogId?: string, description = '') {
  return { id, name, description, ...(catalogId ? { catalogId } : {}) };
}

function customSet(id: string, name: string, exercises: ReturnType<typeof entry>[], perBreak = 2) {
  return {
    id,
    name,
    description: 'For the afternoon',
    color: 'teal',
    perBreak,
    exercises,
    createdAt: '2026-06-01T08:00:00.000Z',
    updatedAt: '2026-06-01T08:00:00.000Z',
  };
}

// Taken from the catalog in English and kept as taken; taken and renamed; typed by hand.
const desk = customSet('set_desk', 'Desk reset (office, long name)', [
  entry('ex_a', 'Chin tucks', 'chin_tucks'),
  entry('ex_b', 'My wall slides', 'wall_slides', 'Slow, against the door'),
  entry('ex_c', 'Typed one', undefined, 'My own words'),
]);
const deskCopy = { ...desk, id: 'set_desk_copy', name: 'Desk reset (office, long name) (copy)' };
const onDesk = { 'lb.customSets': [desk, deskCopy], 'lb.settings': { group: 'set_desk' } };

describe.each(SIZES)('at $width × $height', (size) => {
  it('the settings panel’s last control and the catalog’s first result lie inside the window, by Tab and by wheel', async () => {
    const { page, errors, close } = await open({ ...size });
    const gear = page.locator('.timer-settings .icon-btn');
    await gear.click();
    const panel = page.locator('.settings-popover');
    const done = panel.getByRole('button', { name: 'Done', exact: true });
    // Keyboard: from the first field to the last control, each row on the way.
    expect(await tabTo(page, 'Done')).toBeGreaterThan(10);
    expect(await placeInWindow(done)).toBe('inside');
    await page.keyboard.press('Escape');
    await expect.poll(() => panel.count()).toBe(0);

    // Wheel: over the panel, down to its end.
    await gear.click();
    const box = (await panel.boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + 60);
    for (let i = 0; i < 6; i++) await page.mouse.wheel(0, 400);
    await expect.poll(() => placeInWindow(done)).toBe('inside');
    expect(await sideways(page)).toEqual({ overflow: 0, scrolled: 0 });
    expect(await audit(page, '.settings-popover')).toEqual([]);
    await page.keyboard.press('Escape');

    // The catalog opens with the focus in its search; what is typed there finds results on the first screen.
    await page.locator('.browse-catalog').click();
    const catalog = top(page);
    await catalog.locator('.catalog-list').waitFor();
    await page.keyboard.type('chin');
    const first = catalog.locator('.picker-item').first();
    expect(await catalog.locator('[type="search"]').inputValue()).toBe('chin');
    await expect.poll(() => catalog.locator('.picker-item').count()).toBeLessThan(10);
    expect(await placeInWindow(first)).toBe('inside');
    expect(await catalog.locator('.catalog-side').evaluate((side) => side.scrollTop)).toBe(0);
    // and the keyboard gets there from the search field.
    await tabTo(page, (await first.textContent())!.trim());
    expect(await placeInWindow(first)).toBe('inside');
    expect(errors).toEqual([]);
    await close();
  }, SLOW);
});

describe('at the smallest size, 420 × 560', () => {
  it.each<[string, (page: Page) => Promise<unknown>]>([
    ['the main screen', async () => {}],
    ['the settings panel open', (page) => page.locator('.timer-settings .icon-btn').click()],
    ['the set picker open', (page) => page.locator('.select-button').click()],
    [
      'an exercise step',
      async (page) => {
        await page.locator('.stage .btn-primary').click();
        await page.clock.fastForward(30 * MINUTE);
        await page.locator('.btn-go').click();
      },
    ],
  ])('nothing scrolls sideways: %s', async (_, reach) => {
    const { page, close } = await open({ ...SMALLEST, seed: onDesk });
    await reach(page);
    expect(await sideways(page)).toEqual({ overflow: 0, scrolled: 0 });
    await close();
  }, SLOW);

  it('the catalog’s filters fold away under a switch that the keyboard opens', async () => {
    const { page, close } = await open({ ...SMALLEST });
    await page.locator('.browse-catalog').click();
    const catalog = top(page);
    await catalog.locator('.catalog-list').waitFor();
    const legs = catalog.getByRole('button', { name: 'Legs', exact: true });
    expect(await legs.isVisible()).toBe(false);
    // The first result shows under the search field and the switches, with no search typed.
    expect(await placeInWindow(catalog.locator('.picker-item').first())).toBe('inside');
    await tabTo(page, 'Filters');
    await page.keyboard.press('Enter');
    expect(await catalog.getByRole('button', { name: 'Filters' }).getAttribute('aria-expanded')).toBe('true');
    expect(await audit(page)).toEqual([]);
    await tabTo(page, 'Legs');
    await page.keyboard.press('Enter');
    // Folded again, the switch tells that a filter is on.
    await catalog.getByRole('button', { name: /^Filters/ }).click();
    expect(await legs.isVisible()).toBe(false);
    expect(await catalog.getByRole('button', { name: /^Filters/ }).textContent()).toBe('Filters1');
    await close();
  }, SLOW);

  it('during an exercise step "Next exercise" and "Stop" are on the first screen', async () => {
    const { page, close } = await open({ ...SMALLEST, seed: onDesk });
    await page.locator('.stage .btn-primary').click();
    await page.clock.fastForward(30 * MINUTE);
    await page.locator('.btn-go').click();
    await page.locator('.ring-exercising').waitFor();
    await page.evaluate(() => window.scrollTo(0, 0));
    for (const name of ['Next exercise', 'Stop']) {
      expect([name, await placeInWindow(page.getByRole('button', { name, exact: true }))]).toEqual([name, 'inside']);
    }
    await close();
  }, SLOW);

  it.each<[Language, string]>([
    ['en', 'Edit: Desk reset (office, long name)'],
    ['ru', 'Изменить: Desk reset (office, long name)'],
  ])('the set editor leaves most of the window to its form (%s)', async (language, edit) => {
    const { page, close } = await open({ ...SMALLEST, language, seed: onDesk });
    await page.getByRole('button', { name: edit, exact: true }).click();
    const form = top(page).locator('.modal-scroll');
    await form.waitFor();
    // The name, the description, the colour and the count per break on the first screen of the form.
    expect(await form.evaluate((element) => element.clientHeight)).toBeGreaterThanOrEqual(0.55 * SMALLEST.height);
    expect(await placeInWindow(top(page).locator('.modal-footer .btn-primary'))).toBe('inside');
    await close();
  }, SLOW);

  it('the set picker shows own sets’ names whole beside their buttons, so a copy is told from its original', async () => {
    const { page, close } = await open({ ...SMALLEST, seed: onDesk });
    await page.locator('.select-button').click();
    const list = page.getByRole('listbox');
    // The active row shows its buttons: the list opens on the chosen set, and the arrow key
    // (unlike the mouse, which a list that scrolls can leave over another row) moves on to the copy.
    for (const [index, name] of [desk.name, deskCopy.name].entries()) {
      if (index > 0) await page.keyboard.press('ArrowDown');
      const row = list.locator('.select-group .select-option').nth(index);
      await expect.poll(() => row.getAttribute('class')).toContain('active');
      await row.locator('.select-actions').waitFor();
      const fit = await row.evaluate((option) => {
        const label = option.querySelector('.select-option-label')!;
        const actions = option.querySelector('.select-actions')!.getBoundingClientRect();
        const box = label.getBoundingClientRect();
        return { whole: label.scrollWidth <= label.clientWidth, clear: box.right <= actions.left, text: label.textContent };
      });
      expect(fit).toEqual({ whole: true, clear: true, text: name });
    }
    await close();
  }, SLOW);
});

describe('at the default size, 1200 × 800', () => {
  it('the set picker’s list takes the room down to the window’s bottom edge', async () => {
    const many = Array.from({ length: 14 }, (_, i) => customSet(`set_${i}`, `Set number ${i + 1}`, [entry(`ex_${i}`, 'Typed')], 1));
    const { page, close } = await open({ ...DEFAULT, seed: { 'lb.customSets': many } });
    await page.locator('.select-button').click();
    const list = page.getByRole('listbox');
    const { bottom, scrolls } = await list.evaluate((element) => ({
      bottom: element.getBoundingClientRect().bottom,
      scrolls: element.scrollHeight > element.clientHeight,
    }));
    expect(scrolls).toBe(true);
    expect(bottom).toBeGreaterThan(DEFAULT.height - 32);
    expect(bottom).toBeLessThanOrEqual(DEFAULT.height);
    await close();
  }, SLOW);
});

describe('catalog exercises of a set speak the language of the moment, renamed ones keep their words', () => {
  const words = {
    ru: { chin: 'Втягивание подбородка', short: /^Сдвиньте голову строго назад/, other: 'en' as const },
    en: { chin: 'Chin tucks', short: /^Glide your head straight back/, other: 'ru' as const },
  };

  it.each<Language>(['ru', 'en'])('in %s: today’s list, the block card and the details', async (language) => {
    const w = words[language];
    // Taken in the other language than the one shown.
    const taken = customSet('set_taken', 'Taken', [
      entry('ex_a', words[w.other].chin, 'chin_tucks'),
      entry('ex_b', 'My wall slides', 'wall_slides', 'Slow, against the door'),
    ]);
    const { page, errors, close } = await open({ ...DEFAULT, language, seed: { 'lb.customSets': [taken], 'lb.settings': { group: 'set_taken' } } });
    const names = () => page.locator('.sidebar .exercise-name').allTextContents();
    await expect.poll(names).toEqual([w.chin, 'My wall slides']);

    await page.locator('.stage .btn-primary').click();
    const card = page.locator('.block-card');
    expect(await card.locator('.exercise-card-name').allTextContents()).toEqual([w.chin, 'My wall slides']);
    expect(await card.locator('.exercise-card-desc').first().textContent()).toMatch(w.short);

    for (const [row, title, short] of [
      [0, w.chin, w.short],
      [1, 'My wall slides', /^Slow, against the door$/],
    ] as const) {
      await page.locator('.sidebar .exercise-row').nth(row).click();
      const info = top(page);
      expect(await info.locator('.catalog-title').textContent()).toBe(title);
      expect(await info.locator('.catalog-short').textContent()).toMatch(short);
      // The steps are the catalog's either way.
      expect(await info.locator('.catalog-section ol li').count()).toBeGreaterThan(1);
      await page.keyboard.press('Escape');
      await expect.poll(() => dialogs(page).count()).toBe(0);
    }

    // The other language, chosen in the header, follows at once; the stored set is untouched.
    await page.getByRole('button', { name: w.other.toUpperCase(), exact: true }).click();
    await expect.poll(names).toEqual([words[w.other].chin, 'My wall slides']);
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('lb.customSets') ?? '[]'));
    expect(stored[0].exercises.map((e: { name: string }) => e.name)).toEqual([words[w.other].chin, 'My wall slides']);
    expect(errors).toEqual([]);
    await close();
  }, SLOW);
});

/** A few days of breaks, so that the history has bars, streaks and areas to show. */
const worked = [3, 2, 1].flatMap((daysBack) =>
  ['squats', 'chin_tucks', 'plank'].map((exerciseId, i) => ({
    exerciseId,
    status: 'done',
    at: new Date(MORNING - daysBack * 86_400_000 + i * 3_600_000).toISOString(),
  })),
);

describe('screenshots', () => {
  for (const { width, height } of SIZES) {
    for (const colorScheme of ['light', 'dark'] as const) {
      it(`${width}×${height}, ${colorScheme}: every dialog in English and Russian`, async () => {
        for (const language of ['en', 'ru'] as Language[]) {
          const suffix = `${width}-${colorScheme}-${language}`;
          const { page, close } = await open({ language, width, height, colorScheme, seed: { ...onDesk, 'lb.stats': worked } });
          await shot(page, `main-${suffix}`);
          await page.locator('.timer-settings .icon-btn').click();
          await shot(page, `settings-${suffix}`);
          await page.keyboard.press('Escape');
          // The header's bubble, shown to the keyboard.
          await page.locator('.theme-switch button').first().focus();
          await page.keyboard.press('Tab');
          await shot(page, `header-tip-${suffix}`);
          await page.locator('.browse-catalog').click();
          await top(page).locator('.catalog-list').waitFor();
          await shot(page, `catalog-${suffix}`);
          await top(page).locator('[type="search"]').fill(language === 'en' ? 'chin' : 'подбород');
          await shot(page, `catalog-search-${suffix}`);
          await top(page).locator('.picker-item').last().click();
          await shot(page, `catalog-card-${suffix}`);
          await top(page).locator('.catalog-card-footer .btn-ghost').click();
          await expect.poll(() => dialogs(page).count()).toBe(2);
          await shot(page, `exercise-editor-${suffix}`);
          await page.keyboard.press('Escape');
          await expect.poll(() => dialogs(page).count()).toBe(1);
          await top(page).locator('.modal-header .icon-btn, .modal-header button').last().click();
          await expect.poll(() => dialogs(page).count()).toBe(0);
          await page.locator('.sidebar .exercise-row').first().click();
          await top(page).waitFor();
          await shot(page, `details-${suffix}`);
          await page.keyboard.press('Escape');
          await expect.poll(() => dialogs(page).count()).toBe(0);
          await page.locator('.set-actions .set-action').first().click();
          await top(page).waitFor();
          await shot(page, `set-editor-${suffix}`);
          await page.keyboard.press('Escape');
          await expect.poll(() => dialogs(page).count()).toBe(0);
          await page.locator('.done-today').click();
          await top(page).waitFor();
          await shot(page, `history-${suffix}`);
          await top(page).locator('.history-area-list').scrollIntoViewIfNeeded();
          await shot(page, `history-areas-${suffix}`);
          await page.keyboard.press('Escape');
          await expect.poll(() => dialogs(page).count()).toBe(0);
          await page.locator('.select-button').click();
          await shot(page, `set-picker-${suffix}`);
          await page.keyboard.press('Escape');
          await page.locator('.stage .btn-primary').click();
          await page.clock.fastForward(30 * MINUTE);
          await page.locator('.btn-go').click();
          await page.locator('.ring-exercising').waitFor();
          await page.evaluate(() => window.scrollTo(0, 0));
          await shot(page, `exercising-${suffix}`);
          await close();
        }
      }, SLOW);
    }
  }
});

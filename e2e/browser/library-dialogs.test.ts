// The exercise details, the catalog browser and the exercise editor in Chromium, in English and
// Russian: opened from the main screen, driven by mouse and by keyboard alone, audited with axe
// and photographed in both themes at both widths.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import { audit } from '../support/axe-audit';
import { artifactsDir } from '../support/ports';
import { builtUiInChromium } from '../support/built-ui';

const shotsDir = artifactsDir('browser');
const ui = builtUiInChromium();
// Each test drives several dialogs and audits them; two cores shared by several builds make that slow.
const SLOW = 120000;
beforeAll(() => {
  mkdirSync(shotsDir, { recursive: true });
});

type Language = 'en' | 'ru';

/** Words the tests look for, per language; the page's tables are the source of truth. */
const words = {
  en: {
    browse: 'Browse exercises',
    count: (n: number) => `${n} exercise${n === 1 ? '' : 's'}`,
    search: 'Find an exercise',
    steps: 'Technique',
    legs: 'Legs',
    stretch: 'Stretching',
    reset: 'Reset filters',
    mine: 'My exercises',
    ownTag: 'Mine',
    edit: 'Edit',
    saveCopy: 'Save a copy',
    deleteExercise: 'Delete exercise',
    deleteYes: 'Delete',
    back: 'Back to list',
    close: 'Close',
    newExercise: 'New exercise',
    save: 'Save set',
  },
  ru: {
    browse: 'Все упражнения',
    count: (n: number) => `${n} упражнени${n % 10 === 1 && n % 100 !== 11 ? 'е' : [2, 3, 4].includes(n % 10) && ![12, 13, 14].includes(n % 100) ? 'я' : 'й'}`,
    search: 'Найти упражнение',
    steps: 'Техника',
    legs: 'Ноги',
    stretch: 'Растяжка',
    reset: 'Сбросить фильтры',
    mine: 'Мои упражнения',
    ownTag: 'Моё',
    edit: 'Изменить',
    saveCopy: 'Сохранить копию',
    deleteExercise: 'Удалить упражнение',
    deleteYes: 'Удалить',
    back: 'Назад к списку',
    close: 'Закрыть',
    newExercise: 'Новое упражнение',
    save: 'Сохранить набор',
  },
} satisfies Record<Language, Record<string, unknown>>;

const open = ui.open;

const dialogs = (page: Page) => page.locator('dialog[open]');
const topDialog = (page: Page) => dialogs(page).last();
const focused = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    return element ? `${element.tagName.toLowerCase()}.${element.className}:${element.textContent?.trim().slice(0, 40) ?? ''}` : '';
  });

async function shot(page: Page, name: string): Promise<void> {
  await page.screenshot({ path: fileURLToPath(new URL(`${name}.png`, shotsDir)) });
}



async function openBrowser(page: Page, language: Language): Promise<void> {
  await page.getByRole('button', { name: words[language].browse }).click();
  await topDialog(page).locator('.catalog-list').waitFor();
}

describe.each<Language>(['en', 'ru'])('in %s', (language) => {
  const w = words[language];

  it('opens the details of an exercise from today’s list and of the current exercise, and closes with Escape', async () => {
    const { page, errors, close } = await open({ language });
    const row = page.locator('.exercise-row').nth(1);
    const name = (await row.locator('.exercise-name').textContent())!;
    await row.click();
    const info = topDialog(page);
    expect(await info.getAttribute('class')).toContain('exercise-info');
    expect(await info.locator('.catalog-title').textContent()).toBe(name);
    expect(await info.locator('.catalog-section h3').allTextContents()).toContain(w.steps);
    expect(await info.locator('.catalog-section ol li').count()).toBeGreaterThan(1);
    expect(await audit(page)).toEqual([]);
    await page.keyboard.press('Escape');
    await expect.poll(() => dialogs(page).count()).toBe(0);
    expect(await page.evaluate(() => document.activeElement?.classList.contains('exercise-row'))).toBe(true);

    // The card under the dial is the same exercise as today's first row.
    await page.locator('.stage .btn-primary').click();
    const card = page.locator('.exercise-card');
    await card.click();
    expect(await topDialog(page).locator('.catalog-title').textContent()).toBe(await page.locator('.exercise-name').first().textContent());
    await topDialog(page).getByRole('button', { name: w.close }).click();
    await expect.poll(() => dialogs(page).count()).toBe(0);
    expect(errors).toEqual([]);
    await close();
  }, SLOW);

  it('browses, searches and filters the catalog, and reads a card, at 1200 px', async () => {
    const { page, errors, close } = await open({ language });
    await openBrowser(page, language);
    const browser = topDialog(page);
    const count = browser.locator('.catalog-header .modal-subtitle');
    expect(await count.textContent()).toBe(w.count(135));
    expect(await page.evaluate(() => document.activeElement?.getAttribute('type'))).toBe('search');
    // Two columns: the first catalog exercise is shown in the card beside the list.
    const first = (await browser.locator('.picker-item-name').first().textContent())!;
    expect(await browser.locator('.catalog-card .catalog-title').textContent()).toBe(first);
    expect(await browser.locator('.catalog-reset').count()).toBe(0);

    const counted = async () => Number((await count.textContent())!.split(' ')[0]);
    await browser.getByRole('button', { name: w.legs, exact: true }).click();
    const legs = await counted();
    await browser.getByRole('button', { name: w.stretch, exact: true }).click();
    const stretches = await counted();
    expect(stretches).toBeGreaterThan(0);
    expect(stretches).toBeLessThan(legs);
    // Rows are drawn as the list scrolls: the last one arrives at the end of the list.
    await browser.locator('.catalog-side').evaluate((side) => side.scrollTo(0, side.scrollHeight));
    await expect.poll(async () => {
      await browser.locator('.catalog-side').evaluate((side) => side.scrollTo(0, side.scrollHeight));
      return browser.locator('.picker-item').count();
    }).toBe(stretches);
    await browser.locator('.catalog-reset').click();
    expect(await count.textContent()).toBe(w.count(135));

    await browser.locator('.picker-item').nth(4).click();
    const chosen = (await browser.locator('.picker-item').nth(4).locator('.picker-item-name').textContent())!;
    expect(await browser.locator('.catalog-card .catalog-title').textContent()).toBe(chosen);
    await browser.locator('[type="search"]').fill(chosen);
    expect(await browser.locator('.picker-item.active .picker-item-name').textContent()).toBe(chosen);
    await browser.locator('[type="search"]').fill('zzzz');
    expect(await browser.locator('.catalog-empty').count()).toBe(1);
    expect(await browser.locator('.catalog-card').count()).toBe(0);
    await browser.locator('[type="search"]').fill('');
    expect(await browser.locator('.catalog-card .catalog-title').textContent()).toBe(chosen);
    expect(await audit(page)).toEqual([]);
    expect(errors).toEqual([]);
    await close();
  }, SLOW);

  it('shows the list or the card at 420 px, with a way back', async () => {
    const { page, close } = await open({ language, width: 420 });
    await openBrowser(page, language);
    const browser = topDialog(page);
    expect(await browser.locator('.catalog-card').isVisible()).toBe(false);
    await browser.locator('.picker-item').nth(2).click();
    expect(await browser.locator('.catalog-side').isVisible()).toBe(false);
    expect(await browser.locator('.catalog-card').isVisible()).toBe(true);
    await browser.getByRole('button', { name: new RegExp(w.back) }).click();
    expect(await browser.locator('.catalog-side').isVisible()).toBe(true);
    expect(await audit(page)).toEqual([]);
    await close();
  }, SLOW);

  it('edits a catalog exercise into a copy of one’s own, sees it first under Mine, and deletes it', async () => {
    const { page, errors, close } = await open({ language });
    await openBrowser(page, language);
    const browser = topDialog(page);
    const name = (await browser.locator('.catalog-card .catalog-title').textContent())!;
    await browser.locator('.catalog-card-footer').getByRole('button', { name: w.edit }).click();
    await expect.poll(() => dialogs(page).count()).toBe(2);
    const editor = topDialog(page);
    expect(await editor.getAttribute('class')).toContain('exercise-editor');
    expect(await editor.locator('[role="note"]').count()).toBe(1);
    expect(await audit(page)).toEqual([]);
    // Escape and a click on the backdrop close only the editor.
    await page.keyboard.press('Escape');
    await expect.poll(() => dialogs(page).count()).toBe(1);
    await browser.locator('.catalog-card-footer').getByRole('button', { name: w.edit }).click();
    await expect.poll(() => dialogs(page).count()).toBe(2);
    await page.mouse.click(8, 400);
    await expect.poll(() => dialogs(page).count()).toBe(1);
    await browser.locator('.catalog-card-footer').getByRole('button', { name: w.edit }).click();
    await topDialog(page).locator('.input').first().fill(`${name} 2`);
    await topDialog(page).getByRole('button', { name: w.saveCopy }).click();
    await expect.poll(() => dialogs(page).count()).toBe(1);

    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('lb.userExercises') ?? '[]'));
    expect(stored).toHaveLength(1);
    expect(stored[0]).toMatchObject({ text: { name: `${name} 2` }, basedOn: 'neck_rolls' });
    expect(await browser.locator('.catalog-card .catalog-title').textContent()).toBe(`${name} 2`);
    expect(await browser.locator('.catalog-card .catalog-tag.own').textContent()).toBe(w.ownTag);
    await browser.getByRole('button', { name: new RegExp(`^${w.mine}`) }).click();
    expect(await browser.locator('.picker-item').count()).toBe(1);
    expect(await browser.locator('.picker-item .own-mark').textContent()).toBe(w.ownTag);

    await browser.locator('.catalog-card-footer').getByRole('button', { name: w.edit }).click();
    await topDialog(page).getByRole('button', { name: w.deleteExercise }).click();
    await topDialog(page).getByRole('button', { name: w.deleteYes, exact: true }).click();
    await expect.poll(() => dialogs(page).count()).toBe(1);
    expect(await page.evaluate(() => localStorage.getItem('lb.userExercises'))).toBe('[]');
    expect(await browser.locator('.catalog-empty').count()).toBe(1);
    expect(errors).toEqual([]);
    await close();
  }, SLOW);
});

describe('with the keyboard alone', () => {
  it('walks through the browser and the editor: filter, read, write a new exercise, close each', async () => {
    const { page, errors, close } = await open();
    const tabTo = async (test: string) => {
      for (let i = 0; i < 80; i++) {
        if ((await focused(page)).includes(test)) return;
        await page.keyboard.press('Tab');
      }
      throw new Error(`Tab never reached ${test}: at ${await focused(page)}`);
    };
    await tabTo('Browse exercises');
    await page.keyboard.press('Enter');
    await topDialog(page).locator('.catalog-list').waitFor();
    await page.keyboard.type('squat');
    const found = await topDialog(page).locator('.picker-item').count();
    expect(found).toBeGreaterThan(0);
    await tabTo('Legs');
    await page.keyboard.press('Enter');
    expect(await topDialog(page).locator('[aria-pressed="true"]').count()).toBe(1);
    await tabTo('picker-item');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    const second = await topDialog(page).locator('.picker-item.active .picker-item-name').textContent();
    expect(await topDialog(page).locator('.catalog-card .catalog-title').textContent()).toBe(second);

    await tabTo('New exercise');
    await page.keyboard.press('Enter');
    await expect.poll(() => dialogs(page).count()).toBe(2);
    expect(await page.evaluate(() => document.activeElement?.getAttribute('type'))).toBe('text');
    await page.keyboard.type('Desk push');
    await tabTo('Arms');
    await page.keyboard.press('Space');
    await tabTo('Save exercise');
    await page.keyboard.press('Enter');
    await expect.poll(() => dialogs(page).count()).toBe(1);
    // Saved while a search excludes it: the first result shows; the exercise is first in the store.
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('lb.userExercises') ?? '[]'));
    expect(stored[0]).toMatchObject({ areas: ['arms'], text: { name: 'Desk push' } });
    expect(await focused(page)).toContain('New exercise');

    await page.keyboard.press('Escape');
    await expect.poll(() => dialogs(page).count()).toBe(0);
    expect(await focused(page)).toContain('Browse exercises');
    expect(errors).toEqual([]);
    await close();
  }, SLOW);
});

describe('screenshots', () => {
  for (const colorScheme of ['light', 'dark'] as const) {
    for (const width of [1200, 420]) {
      it(`${colorScheme}, ${width} px: browser, card and editor, English and Russian`, async () => {
        for (const language of ['en', 'ru'] as const) {
          const { page, close } = await open({ language, width, colorScheme });
          await openBrowser(page, language);
          const suffix = `${colorScheme}-${width}-${language}`;
          await shot(page, `catalog-list-${suffix}`);
          await topDialog(page).locator('.picker-item').nth(3).click();
          await shot(page, `catalog-card-${suffix}`);
          await topDialog(page).locator('.catalog-card-footer .btn-ghost').click();
          await expect.poll(() => dialogs(page).count()).toBe(2);
          await shot(page, `exercise-editor-${suffix}`);
          await page.keyboard.press('Escape');
          await page.keyboard.press('Escape');
          await page.locator('.exercise-row').first().click();
          await shot(page, `exercise-info-${suffix}`);
          await close();
        }
      }, SLOW);
    }
  }
});

// The set editor in Chromium, in English and Russian: sets made from the catalog and by typing,
// reordered by mouse and by keyboard, saved, edited, deleted and copied; a long set dragged from
// top to bottom in the smallest window, carried by auto-scroll; axe, keyboard alone, screenshots.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Locator, Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import { audit } from '../support/axe-audit';
import { artifactsDir } from '../support/ports';
import { builtUiInChromium } from '../support/built-ui';

const shotsDir = artifactsDir('browser');
const ui = builtUiInChromium();
const SLOW = 120000;
beforeAll(() => {
  mkdirSync(shotsDir, { recursive: true });
});

type Language = 'en' | 'ru';
const words = {
  en: { create: 'Create your own set', name: 'Set name', fromCatalog: 'From catalog', take: 'Take this exercise', add: 'Add exercise', save: 'Save set', saveChanges: 'Save changes', delete: 'Delete set', deleteYes: 'Delete', edit: 'Edit', copy: 'Copy', copyOf: (name: string) => `${name} (copy)`, warmup: 'Light warm-up', exercise: (n: number) => `Exercise ${n}` },
  ru: { create: 'Создать свой набор', name: 'Название набора', fromCatalog: 'Из каталога', take: 'Выбрать это упражнение', add: 'Добавить упражнение', save: 'Сохранить набор', saveChanges: 'Сохранить изменения', delete: 'Удалить набор', deleteYes: 'Удалить', edit: 'Изменить', copy: 'Копировать', copyOf: (name: string) => `${name} (копия)`, warmup: 'Лёгкая разминка', exercise: (n: number) => `Упражнение ${n}` },
};

interface StoredSet {
  id: string;
  name: string;
  perBreak: number;
  exercises: Array<{ id: string; name: string; catalogId?: string }>;
}

function longSet(count: number, perBreak = 1): StoredSet & Record<string, unknown> {
  return {
    id: 'set_long',
    name: 'Long',
    description: '',
    color: 'blue',
    perBreak,
    exercises: Array.from({ length: count }, (_, i) => ({ id: `ex_${i + 1}`, name: `Entry ${i + 1}`, description: i % 4 ? '' : 'A hint' })),
    createdAt: '2026-06-01T08:00:00.000Z',
    updatedAt: '2026-06-01T08:00:00.000Z',
  };
}

const open = ui.open;

const dialogs = (page: Page) => page.locator('dialog[open]');
const top = (page: Page) => dialogs(page).last();
const storedSets = (page: Page) => page.evaluate(() => JSON.parse(localStorage.getItem('lb.customSets') ?? '[]') as StoredSet[]);
const storedGroup = (page: Page) => page.evaluate(() => (JSON.parse(localStorage.getItem('lb.settings') ?? '{}') as { group?: string }).group);
const rowNames = (editor: Locator) => editor.locator('.draft-item .draft-name').allTextContents();


/** Drags a row's handle with the mouse to a point, in steps, and keeps the button down until `release`. */
async function dragHandle(page: Page, handle: Locator, to: { x?: number; y: number } | (() => Promise<number>), release = true) {
  await handle.scrollIntoViewIfNeeded();
  const box = (await handle.boundingBox())!;
  if (typeof to === 'function') to = { y: await to() };
  const x = box.x + box.width / 2;
  await page.mouse.move(x, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(to.x ?? x, to.y, { steps: 12 });
  if (release) await page.mouse.up();
}

describe.each<Language>(['en', 'ru'])('in %s', (language) => {
  const w = words[language];

  it('creates a set from the catalog and by typing, reorders it by mouse and by keyboard, and runs it', async () => {
    const { page, errors, close } = await open({ language });
    await page.locator('.select-button').click();
    await page.getByRole('option', { name: w.create }).click();
    const editor = top(page);
    await editor.getByLabel(w.name).fill('Desk');
    await editor.getByRole('button', { name: w.fromCatalog }).click();
    await expect.poll(() => dialogs(page).count()).toBe(2);
    const browser = top(page);
    await browser.locator('.picker-item').nth(2).click();
    const picked = (await browser.locator('.catalog-card .catalog-title').textContent())!;
    await browser.getByRole('button', { name: w.take }).click();
    await expect.poll(() => dialogs(page).count()).toBe(1);
    expect(await editor.getByLabel(w.exercise(1)).inputValue()).toBe(picked);
    await expect.poll(() => page.evaluate(() => document.activeElement?.getAttribute('type'))).toBe('text');
    await editor.getByRole('button', { name: new RegExp(w.add) }).click();
    await editor.getByLabel(w.exercise(2)).fill('Typed one');
    await page.keyboard.press('Enter');
    await editor.getByLabel(w.exercise(3)).fill('Typed two');
    expect(await rowNames(editor)).toEqual([picked, 'Typed one']);

    // The mouse drags the first row below the second; the keyboard takes it back up.
    const handles = editor.locator('.drag-handle');
    const second = (await editor.locator('.draft-item').nth(1).boundingBox())!;
    await dragHandle(page, handles.first(), { y: second.y + second.height - 2 });
    expect(await rowNames(editor)).toEqual(['Typed one', picked]);
    await handles.nth(1).focus();
    await page.keyboard.press('ArrowUp');
    expect(await rowNames(editor)).toEqual([picked, 'Typed one']);
    await expect.poll(() => page.evaluate(() => document.activeElement?.closest('.draft-item')?.querySelector('.draft-name')?.textContent)).toBe(picked);
    expect(await audit(page)).toEqual([]);

    await editor.getByRole('button', { name: w.save, exact: true }).click();
    await expect.poll(() => dialogs(page).count()).toBe(0);
    const [saved] = await storedSets(page);
    expect(saved!.exercises.map((entry) => entry.name)).toEqual([picked, 'Typed one', 'Typed two']);
    expect(saved!.exercises[0]!.catalogId).toBeDefined();
    expect(await storedGroup(page)).toBe(saved!.id);
    expect(await page.locator('.select-value').textContent()).toContain('Desk');
    expect(await page.locator('.exercise-name').allTextContents()).toEqual([picked, 'Typed one', 'Typed two']);

    // Edit: rename and delete.
    await page.getByRole('button', { name: `${w.edit}: Desk` }).click();
    await top(page).getByLabel(w.name).fill('Desk 2');
    await top(page).getByRole('button', { name: w.saveChanges }).click();
    await expect.poll(async () => (await storedSets(page))[0]?.name).toBe('Desk 2');
    await page.getByRole('button', { name: `${w.edit}: Desk 2` }).click();
    await top(page).getByRole('button', { name: w.delete }).click();
    await top(page).getByRole('button', { name: w.deleteYes, exact: true }).click();
    await expect.poll(() => dialogs(page).count()).toBe(0);
    expect(await storedSets(page)).toEqual([]);
    expect(await storedGroup(page)).toBe('warmup');
    expect(errors).toEqual([]);
    await close();
  }, SLOW);

  it('copies a built-in set under a new id, which becomes active', async () => {
    const { page, close } = await open({ language });
    await page.getByRole('button', { name: `${w.copy}: ${w.warmup}` }).click();
    const editor = top(page);
    expect(await editor.getByLabel(w.name).inputValue()).toBe(w.copyOf(w.warmup));
    expect(await editor.locator('.draft-item').count()).toBe(8);
    await editor.getByRole('button', { name: w.save, exact: true }).click();
    await expect.poll(() => dialogs(page).count()).toBe(0);
    const [copy] = await storedSets(page);
    expect(copy!.id).toMatch(/^set_/);
    expect(copy!.exercises.every((entry) => entry.id.startsWith('ex_'))).toBe(true);
    expect(await storedGroup(page)).toBe(copy!.id);
    await close();
  }, SLOW);
});

describe('at the smallest window, 420 × 560', () => {
  it('drags the first of 30 entries to the bottom, carried by auto-scroll', async () => {
    const { page, errors, close } = await open({ width: 420, height: 560, seed: { 'lb.customSets': [longSet(30)], 'lb.settings': { group: 'set_long' } } });
    await page.getByRole('button', { name: 'Edit: Long' }).click();
    const editor = top(page);
    const scroller = editor.locator('.modal-scroll');
    const box = async () => (await scroller.boundingBox())!;
    // The pointer rests in the bottom strip of the scrolling box; frames scroll it until its end.
    await dragHandle(page, editor.locator('.drag-handle').first(), async () => (await box()).y + (await box()).height - 12, false);
    await expect
      .poll(() => scroller.evaluate((element) => element.scrollTop + element.clientHeight >= element.scrollHeight - 1), { timeout: 100000 })
      .toBe(true);
    const end = await box();
    await page.mouse.move(end.x + end.width / 2, end.y + end.height - 10);
    await page.mouse.up();
    const names = await rowNames(editor);
    expect(names[29]).toBe('Entry 1');
    expect(names.slice(0, 2)).toEqual(['Entry 2', 'Entry 3']);
    expect(await editor.locator('.draft-item.dragging').count()).toBe(0);
    expect(errors).toEqual([]);
    await close();
    // Frames run at the browser's pace: a busy machine gives fewer of them a second.
  }, 2 * SLOW);
});

describe('with the keyboard alone', () => {
  it('creates a set by typing, and saves it', async () => {
    const { page, close } = await open();
    await page.locator('.select-button').focus();
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Home');
    await page.keyboard.press('Enter');
    await expect.poll(() => dialogs(page).count()).toBe(1);
    expect(await page.evaluate(() => document.activeElement?.id)).toBe(await top(page).getByLabel('Set name').getAttribute('id'));
    await page.keyboard.type('Keys');
    const tabTo = async (test: (label: string) => boolean) => {
      for (let i = 0; i < 40; i++) {
        const label = await page.evaluate(() => {
          const element = document.activeElement as HTMLElement | null;
          return element?.getAttribute('aria-label') ?? (element as HTMLInputElement | null)?.labels?.[0]?.textContent ?? element?.textContent ?? '';
        });
        if (test(label)) return;
        await page.keyboard.press('Tab');
      }
      throw new Error('Tab never got there');
    };
    await tabTo((label) => label === 'Exercise 1');
    await page.keyboard.type('First');
    await page.keyboard.press('Enter');
    await page.keyboard.type('Second');
    await page.keyboard.press('Enter');
    await tabTo((label) => label === 'Save set');
    await page.keyboard.press('Enter');
    await expect.poll(() => dialogs(page).count()).toBe(0);
    const [saved] = await storedSets(page);
    expect(saved!.exercises.map((entry) => entry.name)).toEqual(['First', 'Second']);
    expect(await storedGroup(page)).toBe(saved!.id);
    await close();
  }, SLOW);
});

describe('screenshots', () => {
  for (const colorScheme of ['light', 'dark'] as const) {
    it(`${colorScheme}: the editor in breaks of 3, and a row while it is dragged`, async () => {
      const { page, close } = await open({ colorScheme, seed: { 'lb.customSets': [longSet(7, 3)], 'lb.settings': { group: 'set_long' } } });
      await page.getByRole('button', { name: 'Edit: Long' }).click();
      const editor = top(page);
      await page.screenshot({ path: fileURLToPath(new URL(`set-editor-blocks-${colorScheme}.png`, shotsDir)) });
      const second = (await editor.locator('.draft-item').nth(1).boundingBox())!;
      await dragHandle(page, editor.locator('.drag-handle').first(), { y: second.y + 10 }, false);
      await page.screenshot({ path: fileURLToPath(new URL(`set-editor-dragging-${colorScheme}.png`, shotsDir)) });
      await page.mouse.up();
      expect(await audit(page)).toEqual([]);
      await close();
    }, SLOW);
  }
});

// The library's editors in Chromium under stray presses, keys and wheels: what was typed stays
// until the user says to drop it, the save rule holds whatever button saves, and the focus never
// falls out of a dialog. Real mouse presses, moves and releases; axe over the question.
import type { Locator, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { audit } from '../support/axe-audit';
import { builtUiInChromium, type OpenOptions } from '../support/built-ui';

const ui = builtUiInChromium();
// Each row opens a page and drives one or two dialogs on two cores shared by several builds.
const SLOW = 120000;

const STAMP = '2026-06-01T08:00:00.000Z';
const ownExercise = {
  id: 'ux_wall',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads'] },
  text: { name: 'Wall squat', short: 'Back to the wall', setup: 'Stand', steps: ['Bend', 'Rise'], breathing: '', mistakes: [] },
  createdAt: STAMP,
  updatedAt: STAMP,
};
const typedSet = {
  id: 'set_desk',
  name: 'Desk',
  description: 'Between calls',
  color: 'blue',
  perBreak: 2,
  exercises: ['Neck tilt', 'Wrist circles', 'Shoulder rolls', 'Calf raises'].map((name, i) => ({ id: `ex_${i + 1}`, name, description: '' })),
  createdAt: STAMP,
  updatedAt: STAMP,
};
const withSet = { 'lb.customSets': [typedSet], 'lb.settings': { group: 'set_desk' } };
const withOwn = { 'lb.userExercises': [ownExercise] };

const dialogs = (page: Page) => page.locator('dialog[open]');
const top = (page: Page) => dialogs(page).last();
const editorOf = (page: Page) => page.locator('dialog[open].set-editor, dialog[open].exercise-editor').last();
const question = (page: Page) => page.locator('dialog[open][role="alertdialog"]');
const focused = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement as HTMLElement | null;
    if (!element || element === document.body) return 'nothing';
    return `${element.closest('[data-entry-id]')?.getAttribute('data-entry-id') ?? ''} ${element.className} ${element.getAttribute('aria-label') ?? element.textContent?.trim() ?? ''}`.trim();
  });
const storedOwn = (page: Page) =>
  page.evaluate(() => (JSON.parse(localStorage.getItem('lb.userExercises') ?? '[]') as Array<{ text: { name: string } }>).map((e) => e.text.name));
const rowNames = (editor: Locator) => editor.locator('.draft-item .draft-name').allTextContents();

async function openPage(options: OpenOptions = {}) {
  const opened = await ui.open(options);
  return opened;
}

/** The set editor on the seeded set of typed entries. */
async function openSetEditor(page: Page): Promise<Locator> {
  await page.getByRole('button', { name: 'Edit: Desk' }).click();
  const editor = top(page);
  await editor.locator('.draft-item').first().waitFor();
  return editor;
}

async function openCatalog(page: Page): Promise<Locator> {
  await page.getByRole('button', { name: 'Browse exercises' }).click();
  const browser = top(page);
  await browser.locator('.catalog-list, .catalog-empty').first().waitFor();
  return browser;
}

/** The exercise editor on the seeded exercise of one's own, opened from its card in the catalog. */
async function openOwnEditor(page: Page): Promise<Locator> {
  const browser = await openCatalog(page);
  await browser.getByRole('button', { name: /^My exercises/ }).click();
  await browser.locator('.picker-item').first().click();
  await browser.locator('.catalog-card-footer').getByRole('button', { name: 'Edit' }).click();
  await expect.poll(() => dialogs(page).count()).toBe(2);
  return top(page);
}

/** Presses the primary button inside `from`, moves in steps to the point, and releases there. */
async function pressMoveRelease(page: Page, from: Locator, to: { x: number; y: number }, at: 'start' | 'centre' = 'centre') {
  const box = (await from.boundingBox())!;
  await page.mouse.move(at === 'start' ? box.x + 6 : box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 10 });
  await page.mouse.up();
}

interface Editor {
  name: string;
  seed: Record<string, unknown>;
  open: (page: Page) => Promise<Locator>;
  /** The field a selection starts in. */
  field: string;
}
const editors: Editor[] = [
  { name: 'set editor', seed: withSet, open: openSetEditor, field: 'Set name' },
  { name: 'exercise editor', seed: withOwn, open: openOwnEditor, field: 'Name' },
];

describe('a press that ends outside the dialog', () => {
  it.each(editors)('selecting text in the $name from its field to past its edge keeps the dialog and the words', async ({ seed, open, field }) => {
    const { page, errors, close } = await openPage({ seed });
    const editor = await open(page);
    const input = editor.getByLabel(field, { exact: true });
    const stored = await input.inputValue();
    await input.fill('Typed words that are selected by dragging');
    await pressMoveRelease(page, input, { x: 4, y: 400 }, 'start');
    expect(await page.evaluate(() => (document.activeElement as HTMLInputElement).selectionEnd! > 0)).toBe(true);
    expect(await editorOf(page).count()).toBe(1);
    expect(await question(page).count()).toBe(0);
    expect(await input.inputValue()).toBe('Typed words that are selected by dragging');
    // A press and a release both on the backdrop still close it, at once when nothing is left changed.
    await input.fill(stored);
    await page.mouse.click(4, 400);
    await expect.poll(() => editorOf(page).count()).toBe(0);
    expect(await question(page).count()).toBe(0);
    expect(errors).toEqual([]);
    await close();
  }, SLOW);

  it('dragging a row of the set editor and releasing past its edge keeps the dialog and the new order', async () => {
    const { page, close } = await openPage({ seed: withSet });
    const editor = await openSetEditor(page);
    const last = (await editor.locator('.draft-item').nth(3).boundingBox())!;
    await pressMoveRelease(page, editor.locator('.drag-handle').first(), { x: 4, y: last.y + last.height - 4 });
    expect(await editorOf(page).count()).toBe(1);
    expect((await rowNames(editor)).at(-1)).toBe('Neck tilt');
    await close();
  }, SLOW);

});

type Request = 'Escape' | 'the backdrop' | '×';
async function requestClose(page: Page, editor: Locator, request: Request): Promise<void> {
  if (request === 'Escape') await page.keyboard.press('Escape');
  else if (request === 'the backdrop') await page.mouse.click(4, 400);
  else await editor.locator('.modal-header .close-btn').click();
}

describe('an editor holding changes', () => {
  const rows = editors.flatMap((editor) => (['Escape', 'the backdrop', '×'] as const).map((request) => ({ ...editor, request })));
  it.each(rows)('asks before $request discards the $name, Keep editing focused', async ({ seed, open, field, request }) => {
    const { page, errors, close } = await openPage({ seed });
    const editor = await open(page);
    const input = editor.getByLabel(field, { exact: true });
    await input.fill('Words worth keeping');
    await requestClose(page, editor, request);
    await question(page).waitFor();
    expect(await question(page).getAttribute('aria-labelledby')).toBeTruthy();
    expect(await focused(page)).toBe('btn btn-primary Keep editing');
    expect(await audit(page)).toEqual([]);
    // A second stray Enter keeps the work.
    await page.keyboard.press('Enter');
    await expect.poll(() => question(page).count()).toBe(0);
    expect(await input.inputValue()).toBe('Words worth keeping');
    await requestClose(page, editor, request);
    await question(page).getByRole('button', { name: 'Discard' }).click();
    await expect.poll(() => editorOf(page).count()).toBe(0);
    expect(errors).toEqual([]);
    await close();
  }, SLOW);

  it('asks in Russian too', async () => {
    const { page, close } = await openPage({ seed: withSet, language: 'ru' });
    await page.getByRole('button', { name: 'Изменить: Desk' }).click();
    await top(page).getByLabel('Название набора').fill('Стол');
    await page.keyboard.press('Escape');
    const asked = question(page);
    await asked.waitFor();
    expect(await asked.locator('h2').textContent()).toBe('Не сохранять изменения?');
    expect(await asked.getByRole('button').allTextContents()).toEqual(['Не сохранять', 'Продолжить правку']);
    expect(await audit(page)).toEqual([]);
    await close();
  }, SLOW);
});

describe('the save question of an exercise of one’s own', () => {
  it.each(['Change this one', 'Make a copy'])('“%s” with the name cleared under the question saves nothing', async (answer) => {
    const { page, close } = await openPage({ seed: withOwn });
    const editor = await openOwnEditor(page);
    const name = editor.getByLabel('Name', { exact: true });
    await name.fill('Wall squat, deep');
    await name.press('Enter');
    await editor.getByRole('button', { name: answer }).waitFor();
    await name.fill('');
    await editor.getByRole('button', { name: answer }).click({ force: true });
    expect(await storedOwn(page)).toEqual(['Wall squat']);
    expect(await editorOf(page).count()).toBe(1);
    await close();
  }, SLOW);
});

describe('Escape in the catalog’s search', () => {
  it.each(['from the main screen', 'from the set editor'])('clears the text first, then closes the catalog (%s)', async (from) => {
    const { page, close } = await openPage({ seed: withSet });
    let browser: Locator;
    if (from === 'from the set editor') {
      const editor = await openSetEditor(page);
      await editor.getByRole('button', { name: 'From catalog' }).click();
      browser = top(page);
      await browser.locator('.catalog-list').waitFor();
    } else {
      browser = await openCatalog(page);
    }
    const search = browser.locator('[type="search"]');
    expect(await page.evaluate(() => document.activeElement?.getAttribute('type'))).toBe('search');
    // The page answers Escape there itself: a search field of the engine may clear it, or swallow
    // it (WebKitGTK's does when it is empty), and the window must behave the same on both.
    await page.evaluate(() => {
      (window as unknown as { escapes: boolean[] }).escapes = [];
      window.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') (window as unknown as { escapes: boolean[] }).escapes.push(event.defaultPrevented);
      });
    });
    await page.keyboard.type('squat');
    await page.keyboard.press('Escape');
    expect(await search.inputValue()).toBe('');
    expect(await page.locator('dialog[open].catalog').count()).toBe(1);
    await page.keyboard.press('Escape');
    await expect.poll(() => page.locator('dialog[open].catalog').count()).toBe(0);
    // Only the catalog went; a set editor under it stays, with no question.
    expect(await dialogs(page).count()).toBe(from === 'from the set editor' ? 1 : 0);
    expect(await page.evaluate(() => (window as unknown as { escapes: boolean[] }).escapes)).toEqual([true, true]);
    await close();
  }, SLOW);
});

describe('the new-exercise dialog’s save button', () => {
  it.each([
    { language: 'en', browse: 'Browse exercises', create: 'New exercise', save: 'Save exercise' },
    { language: 'ru', browse: 'Все упражнения', create: 'Новое упражнение', save: 'Сохранить упражнение' },
  ])('says it saves an exercise ($language)', async ({ language, browse, create, save }) => {
    const { page, close } = await openPage({ language });
    await page.getByRole('button', { name: browse }).click();
    await top(page).getByRole('button', { name: new RegExp(create) }).click();
    await expect.poll(() => dialogs(page).count()).toBe(2);
    expect(await top(page).locator('button[type="submit"]').textContent()).toBe(save);
    await close();
  }, SLOW);
});

describe('the focus after a control goes away', () => {
  it.each([
    {
      name: 'Delete set: to the question’s safe answer, and Enter keeps the set',
      act: async (page: Page, editor: Locator) => {
        await editor.getByRole('button', { name: 'Delete set' }).click();
        expect(await focused(page)).toBe('btn btn-ghost btn-small Keep');
        await page.keyboard.press('Enter');
        expect(await focused(page)).toBe('btn btn-link danger footer-start Delete set');
      },
    },
    {
      name: 'removing an entry: to the next entry’s remove button',
      act: async (page: Page, editor: Locator) => {
        await editor.getByRole('button', { name: 'Remove Wrist circles' }).click();
        expect(await focused(page)).toBe('ex_3 icon-btn remove-btn Remove Shoulder rolls');
      },
    },
    {
      name: 'removing the last entry: to the one before it',
      act: async (page: Page, editor: Locator) => {
        await editor.getByRole('button', { name: 'Remove Calf raises' }).click();
        expect(await focused(page)).toBe('ex_3 icon-btn remove-btn Remove Shoulder rolls');
      },
    },
    {
      name: 'finishing inline editing with Enter: to the entry’s edit button',
      act: async (page: Page, editor: Locator) => {
        await editor.getByRole('button', { name: 'Edit Wrist circles' }).click();
        await page.keyboard.type(', slow');
        await page.keyboard.press('Enter');
        expect(await focused(page)).toBe('ex_2 icon-btn row-btn Edit Wrist circles, slow');
      },
    },
    {
      name: 'finishing inline editing with Done: to the entry’s edit button',
      act: async (page: Page, editor: Locator) => {
        await editor.getByRole('button', { name: 'Edit Wrist circles' }).click();
        await editor.getByRole('button', { name: 'Done' }).click();
        expect(await focused(page)).toBe('ex_2 icon-btn row-btn Edit Wrist circles');
      },
    },
    {
      name: 'saving from Full description: to the entry’s edit button',
      act: async (page: Page, editor: Locator) => {
        await editor.getByRole('button', { name: 'Edit Wrist circles' }).click();
        await editor.getByRole('button', { name: 'Full description' }).click();
        await expect.poll(() => dialogs(page).count()).toBe(2);
        await top(page).locator('button[type="submit"]').click();
        await expect.poll(() => dialogs(page).count()).toBe(1);
        await expect.poll(() => focused(page)).toBe('ex_2 icon-btn row-btn Edit Wrist circles');
      },
    },
  ])('$name', async ({ act }) => {
    const { page, errors, close } = await openPage({ seed: withSet });
    const editor = await openSetEditor(page);
    await act(page, editor);
    expect(errors).toEqual([]);
    await close();
  }, SLOW);

  it('the delete question of an exercise of one’s own takes the focus at Keep: two quick Enters delete nothing', async () => {
    const { page, close } = await openPage({ seed: withOwn });
    const editor = await openOwnEditor(page);
    await editor.getByRole('button', { name: 'Delete exercise' }).focus();
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    expect(await storedOwn(page)).toEqual(['Wall squat']);
    expect(await focused(page)).toBe('btn btn-link danger footer-start Delete exercise');
    await close();
  }, SLOW);
});

describe('a drag grip', () => {
  it('takes the focus when clicked, so Arrow Down moves its row; its tip names the arrows and hides while the row moves', async () => {
    const { page, close } = await openPage({ seed: withSet });
    const editor = await openSetEditor(page);
    const grip = editor.locator('.drag-handle').first();
    expect(await grip.getAttribute('data-tip')).toMatch(/↑.*↓/);
    await grip.click();
    expect(await focused(page)).toBe('ex_1 drag-handle Drag Neck tilt. Arrow keys up and down move it too');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    expect(await rowNames(editor)).toEqual(['Wrist circles', 'Shoulder rolls', 'Neck tilt', 'Calf raises']);
    await expect.poll(() => focused(page)).toContain('ex_1 drag-handle');
    // Shown as a keyboard focus would show it, the tip would lie over the row above and the "Break 2" label.
    const tip = await page.evaluate(() => getComputedStyle(document.activeElement!, '::after').visibility);
    expect(tip).toBe('hidden');
    await close();
  }, SLOW);
});

describe('the wheel at the end of a dialog’s content', () => {
  it.each([
    { name: 'set editor', open: openSetEditor, scroller: '.modal-scroll' },
    {
      name: 'exercise details',
      open: async (page: Page) => {
        await page.locator('.exercise-row').nth(1).click();
        return top(page);
      },
      scroller: '.exercise-info-scroll',
    },
  ])('leaves the page behind the $name where it was', async ({ open, scroller }) => {
    const { page, close } = await openPage({ seed: withSet, width: 420, height: 560 });
    const content = (await open(page)).locator(scroller);
    // The page behind is taller than the window and stands at its top, so it has somewhere to go.
    await page.evaluate(() => document.scrollingElement!.scrollTo(0, 0));
    expect(await page.evaluate(() => document.scrollingElement!.scrollHeight > innerHeight)).toBe(true);
    expect(await content.evaluate((element) => element.scrollHeight > element.clientHeight)).toBe(true);
    await content.evaluate((element) => element.scrollTo(0, element.scrollHeight));
    const box = (await content.boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    for (let i = 0; i < 4; i++) await page.mouse.wheel(0, 400);
    // A wheel's scroll lands within the frame after it.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    expect(await page.evaluate(() => document.scrollingElement!.scrollTop)).toBe(0);
    await close();
  }, SLOW);
});

describe('the catalog in one column', () => {
  it('picks the exercise a double click lands on, though the first click shows its card', async () => {
    const { page, close } = await openPage({ seed: withSet, width: 420, height: 560 });
    const editor = await openSetEditor(page);
    await editor.getByRole('button', { name: 'From catalog' }).click();
    const browser = top(page);
    const row = browser.locator('.picker-item').nth(1);
    const name = (await row.locator('.picker-item-name').textContent())!;
    // A person's two presses lie a frame or more apart: the card has taken the list's place
    // before the second one lands.
    await row.scrollIntoViewIfNeeded();
    const box = (await row.boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down({ clickCount: 1 });
    await page.mouse.up({ clickCount: 1 });
    await browser.locator('.catalog-card').waitFor({ state: 'visible' });
    expect(await browser.locator('.catalog-side').isVisible()).toBe(false);
    await page.mouse.down({ clickCount: 2 });
    await page.mouse.up({ clickCount: 2 });
    await expect.poll(() => dialogs(page).count()).toBe(1);
    expect(await editor.getByLabel('Exercise 5').inputValue()).toBe(name);
    await close();
  }, SLOW);

  it('shows the list, not an empty body, after the last exercise of one’s own is deleted from its card', async () => {
    const { page, close } = await openPage({ seed: withOwn, width: 420, height: 560 });
    const browser = await openCatalog(page);
    await browser.getByRole('button', { name: /^My exercises/ }).click();
    await browser.locator('.picker-item').first().click();
    await browser.locator('.catalog-card-footer').getByRole('button', { name: 'Edit' }).click();
    await top(page).getByRole('button', { name: 'Delete exercise' }).click();
    await top(page).getByRole('button', { name: 'Delete', exact: true }).click();
    await expect.poll(() => dialogs(page).count()).toBe(1);
    expect(await browser.locator('.catalog-empty').isVisible()).toBe(true);
    expect(await browser.locator('[type="search"]').isVisible()).toBe(true);
    await expect.poll(() => page.evaluate(() => document.activeElement?.getAttribute('type'))).toBe('search');
    await close();
  }, SLOW);
});

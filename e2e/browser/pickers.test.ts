// The set picker and the settings panel in Chromium, driven by keyboard alone and by mouse.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import { artifactsDir } from '../support/ports';
import { builtUiInChromium } from '../support/built-ui';

const ui = builtUiInChromium();
beforeAll(() => {
  mkdirSync(artifactsDir('browser'), { recursive: true });
});

async function openPage(width = 1200, theme: 'light' | 'dark' = 'light'): Promise<Page> {
  const page = await ui.browser.newPage({ viewport: { width, height: 800 }, colorScheme: theme });
  await page.goto(ui.url);
  await page.locator('.select-button').waitFor();
  return page;
}

const storedSettings = (page: Page) =>
  page.evaluate(() => JSON.parse(localStorage.getItem('lb.settings') ?? '{}') as Record<string, unknown>);

/** Presses Tab until the focused element matches (if it does not already), as a keyboard user would. */
async function tabTo(page: Page, selector: string): Promise<void> {
  for (let i = 0; i < 40; i++) {
    if (await page.evaluate((s) => document.activeElement?.matches(s) ?? false, selector)) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached ${selector}`);
}

async function shot(page: Page, name: string): Promise<void> {
  // Opening animations run to their end first, so the picture shows what stays on screen.
  await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished)));
  await page.screenshot({ path: fileURLToPath(new URL(`${name}.png`, artifactsDir('browser'))) });
}

describe('with the keyboard alone', () => {
  it('chooses a set from the picker and changes the break interval in the panel', async () => {
    const page = await openPage();
    await tabTo(page, '.select-button');
    await page.keyboard.press('ArrowDown');
    await expect.poll(() => page.locator('.select-button').getAttribute('aria-expanded')).toBe('true');
    await page.keyboard.press('End');
    const list = page.locator('[role="listbox"]');
    const active = await list.getAttribute('aria-activedescendant');
    expect(await page.locator(`[id="${active}"]`).textContent()).toContain('Neck and shoulders, all day');
    await page.keyboard.press('Enter');
    await expect.poll(() => page.locator('.select-button').getAttribute('aria-expanded')).toBe('false');
    expect((await storedSettings(page)).group).toBe('neck_day');
    expect(await page.locator('.select-value').textContent()).toContain('Neck and shoulders, all day');

    await tabTo(page, '.icon-btn[aria-label="Settings"]');
    await page.keyboard.press('Enter');
    await page.locator('.settings-popover').waitFor();
    await tabTo(page, '#setting-workMinutes');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('45');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Escape');
    await page.locator('.settings-popover').waitFor({ state: 'detached' });
    expect((await storedSettings(page)).workMinutes).toBe(45);
    expect(await page.locator('.timer-settings-summary').textContent()).toContain('45');
    await page.close();
  });
});

describe('with the mouse', () => {
  it('chooses a set by clicking, steps the exercise time and closes with Done', async () => {
    const page = await openPage();
    await page.locator('.select-button').click();
    await page.locator('[role="option"]', { hasText: /^Strength/ }).click();
    expect((await storedSettings(page)).group).toBe('strength');

    await page.locator('.icon-btn[aria-label="Settings"]').click();
    const exercise = page.locator('.setting', { hasText: 'Exercise time' });
    await exercise.locator('button[aria-label="+"]').click();
    await page.locator('.settings-popover button', { hasText: 'Done' }).click();
    await page.locator('.settings-popover').waitFor({ state: 'detached' });
    expect((await storedSettings(page)).exerciseMinutes).toBeGreaterThan(2);

    // A press outside the open list closes it without choosing.
    await page.locator('.select-button').click();
    await page.mouse.click(5, 795);
    await expect.poll(() => page.locator('.select-button').getAttribute('aria-expanded')).toBe('false');
    expect((await storedSettings(page)).group).toBe('strength');
    await page.close();
  });
});

describe('how they look', () => {
  it.each([
    [1200, 'light'],
    [600, 'light'],
    [420, 'dark'],
    [420, 'light'],
  ] as const)('at %i px in the %s theme, open', async (width, theme) => {
    const page = await openPage(width, theme);
    await page.locator('.select-button').click();
    await shot(page, `picker-open-${theme}-${width}`);
    await page.keyboard.press('Escape');
    await page.locator('.icon-btn[aria-label="Settings"]').click();
    await page.locator('.settings-popover').waitFor();
    await page.locator('.settings-popover').scrollIntoViewIfNeeded();
    await shot(page, `settings-open-${theme}-${width}`);
    await page.close();
  });
});

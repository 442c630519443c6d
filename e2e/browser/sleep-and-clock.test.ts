// The break cycle in Chromium when the machine sleeps or its clock is set: the page's clock
// moves the wall time alone (`setSystemTime`), as a suspended machine does, while the page's
// timers stand still; then only what the page runs within a second (or a few, hidden) counts.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { builtUiInChromium } from '../support/built-ui';

const MINUTE = 60000;
const HOUR = 60 * MINUTE;
// Monday 15 June 2026, 10:00 in Berlin.
const MORNING = Date.UTC(2026, 5, 15, 8, 0);
// The hidden page's wall-clock check runs this often.
const HIDDEN_CHECK_MS = 3000;

const ui = builtUiInChromium();

async function open(): Promise<{ page: Page; errors: string[]; close(): Promise<void> }> {
  const context = await ui.browser.newContext({
    viewport: { width: 1200, height: 800 },
    timezoneId: 'Europe/Berlin',
    locale: 'en-US',
    reducedMotion: 'reduce',
  });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.clock.install({ time: MORNING - 1000 });
  await page.clock.pauseAt(MORNING);
  await page.goto(ui.url);
  await page.locator('.stage .ring').waitFor();
  return { page, errors, close: () => context.close() };
}

/** Hides or shows the page as the desktop does when the window goes behind others or comes back. */
const setHidden = (page: Page, hidden: boolean) =>
  page.evaluate((value) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

const press = (page: Page, name: string) => page.getByRole('button', { name, exact: true }).click();
const caption = (page: Page) => page.locator('.ring-label').textContent();
const phase = (page: Page) =>
  page.evaluate(() => (JSON.parse(localStorage.getItem('lb.timer') ?? 'null') as { phase?: string } | null)?.phase);
const wallNow = (page: Page) => page.evaluate(() => Date.now());

describe('sleep and clock changes in the browser', () => {
  it.each([
    ['visible', false, 1000],
    ['hidden', true, HIDDEN_CHECK_MS],
  ] as const)('a working period that ran out in sleep calls the break at once, %s', async (_, hidden, within) => {
    const { page, errors, close } = await open();
    await press(page, 'Start');
    await page.clock.fastForward(20 * MINUTE);
    if (hidden) await setHidden(page, true);
    // The lid closes for an hour.
    await page.clock.setSystemTime((await wallNow(page)) + HOUR);
    expect(await phase(page)).toBe('working');
    await page.clock.runFor(within);
    expect(await phase(page)).toBe('alert');
    await expect.poll(() => page.title()).toBe('⏰ Time to move!');
    if (hidden) await setHidden(page, false);
    expect(await caption(page)).toBe('Time to move!');
    expect(errors).toEqual([]);
    await close();
  });

  it('a step that ran out in sleep ends once and the next one starts with its full length', async () => {
    const { page, close } = await open();
    await page.evaluate(() => localStorage.setItem('lb.settings', JSON.stringify({ group: 'back_day' })));
    await page.reload();
    await page.locator('.stage .ring').waitFor();
    await press(page, 'Start');
    await page.clock.fastForward(30 * MINUTE);
    await press(page, 'GO');
    await page.clock.runFor(10000);
    await page.clock.setSystemTime((await wallNow(page)) + HOUR);
    await page.clock.runFor(1000);
    expect(await caption(page)).toBe('2 / 3 · keep going');
    expect(await page.locator('.ring-time').textContent()).toBe('00:40');
    // The wake-up armed before the sleep is gone: the second step runs its own 40 s.
    await page.clock.runFor(30000);
    expect(await caption(page)).toBe('2 / 3 · keep going');
    const log = (await page.evaluate(() => JSON.parse(localStorage.getItem('lb.stats') ?? '[]'))) as unknown[];
    expect(log).toHaveLength(1);
    await close();
  });

  it('a clock set back an hour: the readout never exceeds the length, and the break comes at zero', async () => {
    const { page, close } = await open();
    await press(page, 'Start');
    await page.clock.fastForward(10 * MINUTE);
    await page.clock.setSystemTime((await wallNow(page)) - HOUR);
    await page.clock.runFor(250);
    expect(await page.locator('.ring-time').textContent()).toBe('30:00');
    await page.clock.fastForward(30 * MINUTE - 1000);
    expect(await phase(page)).toBe('working');
    expect(await page.locator('.ring-time').textContent()).toBe('00:01');
    await page.clock.runFor(1000);
    expect(await phase(page)).toBe('alert');
    await close();
  });
});

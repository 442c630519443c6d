// The whole program in Chromium: the break cycle driven by the browser's controllable clock,
// with the page's notifications and sounds recorded, reloads in every phase, the day boundary,
// screenshots of every phase in both themes and an accessibility audit.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import { audit } from '../support/axe-audit';
import { artifactsDir } from '../support/ports';
import { builtUiInChromium, type OpenedPage } from '../support/built-ui';

const MINUTE = 60000;
// Monday 15 June 2026, 10:00 in Berlin.
const MORNING = Date.UTC(2026, 5, 15, 8, 0);
const shotsDir = artifactsDir('browser');

const ui = builtUiInChromium();
beforeAll(() => {
  mkdirSync(shotsDir, { recursive: true });
});

/** Records what the page asks of notifications and audio; permission is granted. */
function recorders() {
  const w = window as unknown as Record<string, unknown>;
  const notes: Array<{ title: string; body: string; closed: boolean }> = [];
  w.__notes = notes;
  w.__tones = 0;
  class FakeNotification {
    static permission = 'granted';
    static requestPermission = () => Promise.resolve('granted');
    onclick: unknown = null;
    private readonly note: { title: string; body: string; closed: boolean };
    constructor(title: string, options?: { body?: string }) {
      this.note = { title, body: options?.body ?? '', closed: false };
      notes.push(this.note);
    }
    close() {
      this.note.closed = true;
    }
  }
  w.Notification = FakeNotification;
  const create = AudioContext.prototype.createOscillator;
  AudioContext.prototype.createOscillator = function (this: AudioContext) {
    w.__tones = (w.__tones as number) + 1;
    return create.call(this);
  };
}

/** The main screen with its notifications and sounds recorded, the clock standing still at `time`. */
function open(
  options: {
    seed?: Record<string, unknown>;
    time?: number;
    viewport?: { width: number; height: number };
    colorScheme?: 'light' | 'dark';
  } = {},
): Promise<OpenedPage> {
  return ui.open({
    seed: options.seed,
    // Time stands still between the test's own moves, so readouts and stored moments are exact.
    pausedAt: options.time ?? MORNING,
    width: options.viewport?.width,
    height: options.viewport?.height,
    colorScheme: options.colorScheme,
    timezoneId: 'Europe/Berlin',
    beforeLoad: (page) => page.addInitScript(recorders),
  });
}

const notes = (page: Page) =>
  page.evaluate(() => (window as unknown as { __notes: Array<{ title: string; body: string; closed: boolean }> }).__notes);
const tones = (page: Page) => page.evaluate(() => (window as unknown as { __tones: number }).__tones);
const stored = (page: Page, key: string) =>
  page.evaluate((k) => JSON.parse(localStorage.getItem(k) ?? 'null') as unknown, key);
const press = (page: Page, name: string) => page.getByRole('button', { name, exact: true }).click();
const caption = (page: Page) => page.locator('.ring-label').textContent();

describe('the break cycle in the browser', () => {
  it('runs a default cycle: Start, 30 minutes, alert with title and notification, GO, a step, back, Back to work', async () => {
    const { page, errors, close } = await open();
    expect(await page.title()).toBe('Limberly');
    await press(page, 'Start');
    expect(await caption(page)).toBe('until your break');
    await page.clock.runFor(1000);
    expect(await page.locator('.ring-time').textContent()).toBe('29:59');

    await page.clock.fastForward(30 * MINUTE);
    await expect.poll(() => page.title()).toBe('⏰ Time to move!');
    expect(await notes(page)).toEqual([{ title: 'Time to move!', body: 'Next: Neck rolls', closed: false }]);
    expect(await tones(page)).toBeGreaterThan(0);
    expect(await page.locator('.exercise-card .eyebrow').textContent()).toBe('Now');

    await press(page, 'GO');
    expect(await page.title()).toBe('Limberly');
    expect((await notes(page))[0]?.closed).toBe(true);
    expect(await page.locator('.exercise-card-name').textContent()).toBe('Neck rolls');
    expect(await caption(page)).toBe('keep going');

    await page.clock.fastForward(2 * MINUTE);
    await expect.poll(() => page.locator('.hint').textContent()).toContain('Exercise done');
    expect(await page.locator('.done-count').textContent()).toBe('1');
    expect(await page.locator('.exercise.done .exercise-name').allTextContents()).toEqual(['Neck rolls']);

    await press(page, 'Back to work');
    expect(await caption(page)).toBe('until your break');
    expect(await page.locator('.exercise-card-name').textContent()).toBe('Shoulder rolls');
    expect(errors).toEqual([]);
    await close();
  });

  it('runs a three-exercise break of back_day in blocks, with three done entries', async () => {
    const { page, close } = await open({ seed: { 'lb.settings': { group: 'back_day' } } });
    expect(await page.locator('.exercise-list.in-blocks > .exercise-block').count()).toBe(8);
    await press(page, 'Start');
    await page.clock.fastForward(30 * MINUTE);
    await press(page, 'GO');
    expect(await caption(page)).toBe('1 / 3 · keep going');
    await page.clock.fastForward(40000);
    await expect.poll(() => caption(page)).toBe('2 / 3 · keep going');
    await press(page, 'Next exercise');
    expect(await caption(page)).toBe('3 / 3 · keep going');
    expect(await page.locator('.actions .btn-ghost').textContent()).toBe('Finish early');
    await page.clock.fastForward(40000);
    await expect.poll(() => page.locator('.hint').count()).toBe(1);
    const log = (await stored(page, 'lb.stats')) as Array<{ exerciseId: string; status: string }>;
    expect(log.map((e) => `${e.exerciseId} ${e.status}`)).toEqual([
      'standing_back_extension done',
      'shoulder_rolls done',
      'march_in_place done',
    ]);
    expect(await page.locator('.exercise-block.active .exercise.current .exercise-name').textContent()).toBe(
      'Standing cat-cow',
    );
    await close();
  });

  it('snoozes and calls again with a second notification for the same exercise', async () => {
    const { page, close } = await open();
    await press(page, 'Start');
    await page.clock.fastForward(30 * MINUTE);
    await press(page, 'Snooze for 1 min');
    expect(await caption(page)).toBe('until the reminder');
    expect(await page.title()).toBe('Limberly');
    await page.clock.fastForward(MINUTE);
    await expect.poll(() => page.title()).toBe('⏰ Time to move!');
    expect((await notes(page)).map((n) => `${n.body} ${n.closed}`)).toEqual(['Next: Neck rolls true', 'Next: Neck rolls false']);
    await close();
  });

  it('stops during the alert: title back, notification withdrawn, idle', async () => {
    const { page, close } = await open();
    await press(page, 'Start');
    await page.clock.fastForward(30 * MINUTE);
    await expect.poll(() => page.title()).toBe('⏰ Time to move!');
    await press(page, 'Stop');
    expect(await page.title()).toBe('Limberly');
    expect((await notes(page))[0]?.closed).toBe(true);
    expect(await stored(page, 'lb.timer')).toEqual({ phase: 'idle', endsAt: null, durationMs: 0 });
    expect(await page.locator('.hint').textContent()).toContain('Press start');
    await close();
  });

  it('restores every phase after a reload; a restored alert makes no sound and no notification', async () => {
    const { page, close } = await open();
    const reload = async () => {
      await page.reload();
      await page.locator('.stage .ring').waitFor();
    };
    await press(page, 'Start');
    await page.clock.fastForward(10 * MINUTE);
    await reload();
    expect(await caption(page)).toBe('until your break');
    expect(await page.locator('.ring-time').textContent()).toBe('20:00');

    await page.clock.fastForward(20 * MINUTE);
    await expect.poll(() => page.title()).toBe('⏰ Time to move!');
    await reload();
    expect(await page.title()).toBe('⏰ Time to move!');
    expect(await notes(page)).toEqual([]);
    expect(await tones(page)).toBe(0);
    expect(await page.locator('.btn-go').count()).toBe(1);

    await press(page, 'Snooze for 5 min');
    await reload();
    expect(await caption(page)).toBe('until the reminder');
    expect(await page.title()).toBe('Limberly');

    await page.clock.fastForward(5 * MINUTE);
    await expect.poll(() => page.title()).toBe('⏰ Time to move!');
    await press(page, 'GO');
    await page.clock.fastForward(30000);
    await reload();
    expect(await caption(page)).toBe('keep going');
    expect(await page.locator('.ring-time').textContent()).toBe('01:30');

    await page.clock.fastForward(90000);
    await expect.poll(() => page.locator('.hint').count()).toBe(1);
    await reload();
    expect(await caption(page)).toBe('Great job!');
    expect(await page.locator('.done-count').textContent()).toBe('1');
    // The current exercise is remembered across the reload.
    expect(await page.locator('.exercise.current .exercise-name').textContent()).toBe('Shoulder rolls');
    await close();
  });

  it('turns the day at 04:00 while running: marks cleared, first entry current', async () => {
    const night = Date.UTC(2026, 5, 16, 1, 58); // 03:58 in Berlin
    const { page, close } = await open({
      time: night,
      seed: { 'lb.stats': [{ exerciseId: 'neck_rolls', status: 'done', at: new Date(night - 30 * MINUTE).toISOString() }] },
    });
    expect(await page.locator('.exercise.current .exercise-name').textContent()).toBe('Shoulder rolls');
    await press(page, 'Start');
    await page.clock.runFor(3 * MINUTE);
    await expect.poll(() => page.locator('.exercise.done').count()).toBe(0);
    expect(await page.locator('.exercise.current .exercise-name').textContent()).toBe('Neck rolls');
    expect(await caption(page)).toBe('until your break');
    await close();
  });

  it('restarts the series after confirmation', async () => {
    const { page, close } = await open({
      seed: { 'lb.stats': [{ exerciseId: 'neck_rolls', status: 'done', at: new Date(MORNING - MINUTE).toISOString() }] },
    });
    expect(await page.locator('.done-count').textContent()).toBe('1');
    await page.getByRole('button', { name: 'Restart series' }).click();
    await press(page, 'Cancel');
    expect(await page.locator('.exercise.done').count()).toBe(1);
    await page.getByRole('button', { name: 'Restart series' }).click();
    await press(page, 'Restart');
    expect(await page.locator('.done-count').textContent()).toBe('0');
    expect(await page.locator('.exercise.done').count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Restart series' }).isDisabled()).toBe(true);
    expect(await stored(page, 'lb.seriesStart')).toBe(new Date(MORNING).toISOString());
    await close();
  });
});

/** Drives a fresh page into the named phase. */
async function enter(page: Page, phase: 'idle' | 'working' | 'alert' | 'exercising' | 'back'): Promise<void> {
  if (phase === 'idle') return;
  await press(page, 'Start');
  await page.clock.fastForward(7 * MINUTE);
  await page.clock.runFor(300);
  if (phase === 'working') return;
  await page.clock.fastForward(30 * MINUTE);
  await page.locator('.btn-go').waitFor();
  if (phase === 'alert') return;
  await press(page, 'GO');
  await page.clock.fastForward(45000);
  await page.clock.runFor(300);
  if (phase === 'exercising') return;
  // Each jump ends at most one step; a break of several steps takes several.
  for (let i = 0; i < 4 && (await page.locator('.hint').count()) === 0; i++) await page.clock.fastForward(MINUTE);
  await page.locator('.hint').waitFor();
}


const PHASES = ['idle', 'working', 'alert', 'exercising', 'back'] as const;


describe('screenshots and accessibility', () => {
  const sizes = [
    { width: 1200, height: 800 },
    { width: 420, height: 800 },
  ];
  for (const colorScheme of ['light', 'dark'] as const) {
    for (const viewport of sizes) {
      it(`${colorScheme}, ${viewport.width} × ${viewport.height}: every phase`, async () => {
        const { page, close } = await open({
          colorScheme,
          viewport,
          seed: {
            'lb.stats': [
              { exerciseId: 'neck_rolls', status: 'done', at: new Date(MORNING - 90 * MINUTE).toISOString() },
              { exerciseId: 'neck_rolls', status: 'done', at: new Date(MORNING - 60 * MINUTE).toISOString() },
              { exerciseId: 'shoulder_rolls', status: 'skipped', at: new Date(MORNING - 30 * MINUTE).toISOString() },
            ],
          },
        });
        for (const phase of PHASES) {
          const fresh = page;
          await fresh.evaluate(() => localStorage.setItem('lb.timer', JSON.stringify({ phase: 'idle', endsAt: null, durationMs: 0 })));
          await fresh.reload();
          await fresh.locator('.stage .ring').waitFor();
          await enter(fresh, phase);
          await fresh.screenshot({
            path: fileURLToPath(new URL(`main-${phase}-${colorScheme}-${viewport.width}.png`, shotsDir)),
            fullPage: viewport.width < 800,
          });
        }
        await close();
      });
    }
  }

  for (const colorScheme of ['light', 'dark'] as const) {
    for (const phase of PHASES) {
      it(`has no accessibility violations: ${phase}, ${colorScheme}, three per break`, async () => {
        const { page, close } = await open({ colorScheme, seed: { 'lb.settings': { group: 'back_day' } } });
        await enter(page, phase);
        if (colorScheme === 'light') {
          await page.screenshot({ path: fileURLToPath(new URL(`main-${phase}-blocks-light-1200.png`, shotsDir)) });
        }
        // The audit waits on the page's timers, so the clock has to run.
        await page.clock.resume();
        const unexplained = await audit(page);
        expect(unexplained).toEqual([]);
        await close();
      });
    }
  }

  for (const colorScheme of ['light', 'dark'] as const) {
    it(`has no accessibility violations in the open settings panel, ${colorScheme}`, async () => {
      const { page, close } = await open({ colorScheme });
      await page.getByRole('button', { name: 'Settings' }).click();
      await page.locator('.settings-popover').waitFor();
      await page.clock.resume();
      await page.locator('.settings-popover').screenshot({
        path: fileURLToPath(new URL(`settings-panel-${colorScheme}.png`, shotsDir)),
      });
      expect(await audit(page, '.settings-popover')).toEqual([]);
      await close();
    });
  }
});

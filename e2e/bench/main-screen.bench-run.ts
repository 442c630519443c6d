// Main screen benchmark in Chromium: the cost of one 250 ms tick while working, and the time
// from navigation to the first frame of the main screen. Prints figures; asserts nothing.
//   npx vite build && npx vitest run --project bench-host e2e/bench/main-screen.bench-run.ts
// BENCH_TICKS sets the number of ticks measured (default 240, one minute), BENCH_LOADS the
// navigations (20).
//
// A tick is timed inside the page: the timer's interval callback is wrapped, and the time runs
// from the callback's start to the end of the render it queues (script), then to the end of a
// forced style and layout pass (layout). The ticks run in real time (the page clock of the
// tests would stand still under performance.now()).
import type { Page } from 'playwright-core';
import { it } from 'vitest';
import { builtUiInChromium } from '../support/built-ui';

const ticks = Number(process.env.BENCH_TICKS ?? 240);
const loads = Number(process.env.BENCH_LOADS ?? 20);

const ui = builtUiInChromium();

function stats(values: number[]): string {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))]!;
  return `median ${at(0.5).toFixed(3)} ms, p90 ${at(0.9).toFixed(3)} ms, max ${at(1).toFixed(3)} ms (n=${values.length})`;
}

/** Wraps every 250 ms interval so that each run records its script and layout time. */
function timeTicks() {
  const samples: Array<{ script: number; layout: number }> = [];
  (window as unknown as { __ticks: typeof samples }).__ticks = samples;
  const original = window.setInterval;
  window.setInterval = ((handler: TimerHandler, ms?: number, ...rest: unknown[]) => {
    if (ms !== 250 || typeof handler !== 'function') return original(handler, ms, ...rest);
    return original(
      () => {
        const now = () => performance.now();
        const start = now();
        (handler as () => void)();
        // Queued after the render that the tick queued, so it runs once that render is done.
        Promise.resolve().then(() => {
          const rendered = now();
          void document.body.offsetHeight;
          const laid = now();
          samples.push({ script: rendered - start, layout: laid - rendered });
        });
      },
      ms,
    );
  }) as typeof window.setInterval;
}

it(
  'one 250 ms tick while working',
  async () => {
    const context = await ui.browser.newContext({ viewport: { width: 1200, height: 800 } });
    const page: Page = await context.newPage();
    await page.addInitScript(timeTicks);
    await page.goto(ui.url);
    await page.getByRole('button', { name: 'Start', exact: true }).click();
    // Real time: the ticks run at their own pace, with the browser painting between them as it
    // does for the user. The first ticks compile and settle and are left out.
    await page.waitForTimeout(40 * 250);
    await page.evaluate(() => ((window as unknown as { __ticks: unknown[] }).__ticks.length = 0));
    await page.waitForTimeout(ticks * 250 + 100);
    const samples = await page.evaluate(
      () => (window as unknown as { __ticks: Array<{ script: number; layout: number }> }).__ticks,
    );
    console.log(`tick script (timer, render of the dial): ${stats(samples.map((s) => s.script))}`);
    console.log(`tick style and layout:                   ${stats(samples.map((s) => s.layout))}`);
    await context.close();
  },
  300000,
);

it(
  'navigation to the first frame of the main screen',
  async () => {
    const paint: number[] = [];
    const frame: number[] = [];
    for (let i = 0; i < loads; i++) {
      const context = await ui.browser.newContext({ viewport: { width: 1200, height: 800 } });
      const page = await context.newPage();
      await page.addInitScript(() => {
        // The first animation frame after the stage exists: the frame that shows the main screen.
        const look = () => {
          if (document.querySelector('.stage .ring')) {
            requestAnimationFrame(() => {
              (window as unknown as { __firstFrame: number }).__firstFrame = performance.now();
            });
          } else requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      });
      await page.goto(ui.url);
      await page.waitForFunction(
        () =>
          (window as unknown as { __firstFrame?: number }).__firstFrame !== undefined &&
          performance.getEntriesByName('first-contentful-paint').length > 0,
      );
      const figures = await page.evaluate(() => ({
        frame: (window as unknown as { __firstFrame: number }).__firstFrame,
        paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN,
      }));
      frame.push(figures.frame);
      paint.push(figures.paint);
      await context.close();
    }
    console.log(`navigation to first contentful paint:   ${stats(paint)}`);
    console.log(`navigation to first main-screen frame:  ${stats(frame)}`);
  },
  300000,
);

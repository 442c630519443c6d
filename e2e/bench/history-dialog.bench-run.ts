// History dialog benchmark in Chromium over ten years of use (70 000 log entries): opening the
// dialog from today's tally, which computes every figure and draws them. Prints figures; asserts
// nothing.
//   npx vite build && npx vitest run --project bench-host e2e/bench/history-dialog.bench-run.ts
// BENCH_OPENS sets the number of openings measured (default 20).
//
// Timed inside the page from the click: "script" ends once the render it queued has run (the
// figures computed, the dialog shown, its layout effects done), "frame" at the next animation
// frame after a forced style and layout pass, which is what the dialog's first paint waits on.
import type { Page } from 'playwright-core';
import { it } from 'vitest';
import { benchLog, benchSets, BENCH_NOW } from '../../tools/bench/history-fixture';
import { builtUiInChromium } from '../support/built-ui';

const opens = Number(process.env.BENCH_OPENS ?? 20);
const ui = builtUiInChromium();

function stats(values: number[]): string {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))]!;
  return `median ${at(0.5).toFixed(2)} ms, p90 ${at(0.9).toFixed(2)} ms, max ${at(1).toFixed(2)} ms (n=${values.length})`;
}

function timeOpening(page: Page): Promise<{ script: number; frame: number }> {
  return page.evaluate(
    () =>
      new Promise<{ script: number; frame: number }>((resolve) => {
        const start = performance.now();
        document.querySelector<HTMLButtonElement>('button.done-today')!.click();
        Promise.resolve().then(() => {
          const script = performance.now() - start;
          requestAnimationFrame(() => {
            void document.body.offsetHeight;
            resolve({ script, frame: performance.now() - start });
          });
        });
      }),
  );
}

it(
  'opening the history over 70 000 log entries',
  async () => {
    const context = await ui.browser.newContext({ viewport: { width: 1200, height: 800 }, timezoneId: 'Europe/Berlin' });
    const page = await context.newPage();
    const log = benchLog();
    await page.clock.setFixedTime(BENCH_NOW);
    await page.addInitScript(
      ({ stats, sets }) => {
        localStorage.setItem('lb.stats', stats);
        localStorage.setItem('lb.customSets', sets);
      },
      { stats: JSON.stringify(log), sets: JSON.stringify(benchSets()) },
    );
    await page.goto(ui.url);
    await page.locator('.stage .ring').waitFor();

    const times = { script: [] as number[], frame: [] as number[] };
    let first = { script: 0, frame: 0 };
    for (let i = 0; i <= opens; i++) {
      const figures = await timeOpening(page);
      const grid = await page.locator('dialog[open] .history-grid li').count();
      if (grid < 78) throw new Error(`the grid shows ${grid} days`);
      if (i === 0) first = figures;
      else {
        times.script.push(figures.script);
        times.frame.push(figures.frame);
      }
      await page.keyboard.press('Escape');
      await page.locator('dialog[open]').waitFor({ state: 'detached' });
    }
    console.log(`log entries:                              ${log.length}`);
    console.log(`first opening (code compiled cold):       script ${first.script.toFixed(2)} ms, frame ${first.frame.toFixed(2)} ms`);
    console.log(`open the history, script:                 ${stats(times.script)}`);
    console.log(`open the history, to its first frame:     ${stats(times.frame)}`);
    await context.close();
  },
  600000,
);

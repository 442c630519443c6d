// Catalog browser benchmark in Chromium, over the 135 catalog exercises and 200 of the user's
// own: opening the browser, and one keystroke in its search field. Prints figures; asserts nothing.
//   npx vite build && npx vitest run --project bench-host e2e/bench/catalog-browser.bench-run.ts
// BENCH_OPENS sets the number of openings measured (default 20).
//
// Both are timed inside the page from the event's dispatch: "script" ends once the render it
// queued has run (the dialog shown, its layout effects done), "frame" at the next animation
// frame after a forced style and layout pass, which is what the first paint of the list waits on.
import type { Page } from 'playwright-core';
import { it } from 'vitest';
import { builtUiInChromium } from '../support/built-ui';

const opens = Number(process.env.BENCH_OPENS ?? 20);
const OWN = 200;
const ui = builtUiInChromium();

function stats(values: number[]): string {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))]!;
  return `median ${at(0.5).toFixed(2)} ms, p90 ${at(0.9).toFixed(2)} ms, max ${at(1).toFixed(2)} ms (n=${values.length})`;
}

function ownExercises(count: number): object[] {
  const areas = ['legs', 'glutes', 'arms', 'shoulders', 'chest', 'back', 'core', 'fullbody'];
  return Array.from({ length: count }, (_, i) => ({
    id: `ux_bench_${i}`,
    areas: [areas[i % areas.length]],
    kinds: [i % 2 ? 'stretch' : 'strength'],
    equipment: ['none'],
    muscles: { view: i % 3 ? 'front' : 'back', main: i % 3 ? ['quads', 'abs'] : ['glutes', 'lats'] },
    text: {
      name: `My exercise number ${i}`,
      short: 'A short hint on how to do it, long enough to be cut off at the end of the row.',
      setup: 'Stand tall.',
      steps: ['One', 'Two', 'Three'],
      breathing: 'Evenly.',
      mistakes: ['Rushing'],
    },
    createdAt: '2026-06-01T08:00:00.000Z',
    updatedAt: '2026-06-01T08:00:00.000Z',
  }));
}

/** Runs `act` in the page and times it to the end of its render and to the next frame. */
function timeInPage(page: Page, act: 'open' | { search: string }): Promise<{ script: number; frame: number }> {
  return page.evaluate(
    (what) =>
      new Promise<{ script: number; frame: number }>((resolve) => {
        const start = performance.now();
        let script = 0;
        if (what === 'open') {
          [...document.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === 'Browse exercises')!.click();
        } else {
          const field = document.querySelector<HTMLInputElement>('dialog[open] input[type="search"]')!;
          field.value = what.search;
          field.dispatchEvent(new InputEvent('input', { bubbles: true }));
        }
        // Queued after the render the event queued, so it runs once that render is done.
        Promise.resolve().then(() => {
          script = performance.now() - start;
          requestAnimationFrame(() => {
            void document.body.offsetHeight;
            resolve({ script, frame: performance.now() - start });
          });
        });
      }),
    act,
  );
}

it(
  'opening the browser and typing in its search, 135 + 200 exercises',
  async () => {
    const context = await ui.browser.newContext({ viewport: { width: 1200, height: 800 } });
    const page = await context.newPage();
    await page.addInitScript((own) => localStorage.setItem('lb.userExercises', JSON.stringify(own)), ownExercises(OWN));
    await page.goto(ui.url);
    await page.locator('.stage .ring').waitFor();

    const open = { script: [] as number[], frame: [] as number[] };
    // The first opening compiles the dialogs' code and is left out.
    for (let i = 0; i <= opens; i++) {
      const figures = await timeInPage(page, 'open');
      const count = await page.locator('dialog[open] .catalog-header .modal-subtitle').textContent();
      if (count !== `${135 + OWN} exercises`) throw new Error(`the browser counts ${count}`);
      if (i > 0) {
        open.script.push(figures.script);
        open.frame.push(figures.frame);
      }
      await page.keyboard.press('Escape');
      await page.locator('dialog[open]').waitFor({ state: 'detached' });
    }

    await timeInPage(page, 'open');
    const key = { script: [] as number[], frame: [] as number[] };
    const word = 'shoulder';
    // Typing a word letter by letter, then taking it back: results narrow, then widen again.
    const texts = [...[...word].map((_, i) => word.slice(0, i + 1)), ...[...word].map((_, i) => word.slice(0, word.length - i - 1))];
    for (let round = 0; round < 3; round++) {
      for (const text of texts) {
        const figures = await timeInPage(page, { search: text });
        key.script.push(figures.script);
        key.frame.push(figures.frame);
      }
    }
    console.log(`open the browser, script:                 ${stats(open.script)}`);
    console.log(`open the browser, to the list's frame:    ${stats(open.frame)}`);
    console.log(`one keystroke in search, script:          ${stats(key.script)}`);
    console.log(`one keystroke in search, to its frame:    ${stats(key.frame)}`);
    await context.close();
  },
  600000,
);

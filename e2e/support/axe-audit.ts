import { createRequire } from 'node:module';
import type { Page } from 'playwright-core';

export const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

export interface Finding {
  id: string;
  target: string;
  message: string;
}

/**
 * Contrast findings the audit may report: the palette's own pairs, which the design fixes (muted
 * text at 4.36:1 on cards, 3.96:1 on soft surfaces, 3.85:1 on soft green; white on the green of
 * primary buttons and the chosen language at 2.67:1). Any other pair fails the audit.
 */
export const PALETTE_PAIRS = new Set(['#6f7c74 on #ffffff', '#6f7c74 on #f1f5f0', '#6f7c74 on #e3f5ec', '#ffffff on #3bb27b']);

/** The findings the palette does not explain. */
export function unexplained(findings: Finding[]): Finding[] {
  return findings.filter(({ id, message }) => {
    const colours = /foreground color: (#[0-9a-f]{6}), background color: (#[0-9a-f]{6})/.exec(message);
    return !(id === 'color-contrast' && colours && PALETTE_PAIRS.has(`${colours[1]} on ${colours[2]}`));
  });
}

/**
 * Runs axe in the page over the element `selector` finds, or else over the topmost open dialog,
 * or else the whole page; gives the findings the palette does not explain. Axe waits on the
 * page's timers: a test that holds the clock lets it run first.
 */
export async function audit(page: Page, selector?: string): Promise<Finding[]> {
  if ((await page.evaluate(() => 'axe' in window)) === false) await page.addScriptTag({ path: axePath });
  const findings = await page.evaluate(async (scope) => {
    type Result = { violations: Array<{ id: string; nodes: Array<{ target: string[]; any?: Array<{ message: string }> }> }> };
    const axe = (window as unknown as { axe: { run(context: unknown): Promise<Result> } }).axe;
    const target = scope ? document.querySelector(scope) : ([...document.querySelectorAll('dialog[open]')].pop() ?? document);
    const result = await axe.run(target);
    return result.violations.flatMap((v) =>
      v.nodes.map((n) => ({ id: v.id, target: n.target.join(' '), message: n.any?.[0]?.message ?? '' })),
    );
  }, selector);
  return unexplained(findings);
}

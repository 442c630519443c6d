// The dial's card takes its shadow from a picture the page paints, not from a CSS box shadow (so a
// repaint inside the card does not blur the shadow again). The picture must look like the shadow
// it stands in for: in each theme, at each width, the card's surroundings are shot with the
// picture and with the CSS shadow and compared pixel by pixel.
import { mkdirSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { beforeAll, describe, expect, it } from 'vitest';
import { builtUiInChromium } from '../support/built-ui';
import { compareImages } from '../support/image-compare';
import { artifactsDir } from '../support/ports';

const ui = builtUiInChromium();
const STRONG = '0 10px 30px #000000c0, 0 2px 6px #00000080';
const shotsDir = artifactsDir('browser');
beforeAll(() => mkdirSync(shotsDir, { recursive: true }));

describe('the dial card’s drawn shadow', () => {
  it.each([
    { scheme: 'light' as const, width: 1200, scale: 1 },
    { scheme: 'dark' as const, width: 1200, scale: 1 },
    { scheme: 'light' as const, width: 420, scale: 2 },
    { scheme: 'dark' as const, width: 420, scale: 2 },
  ])('matches the CSS shadow: $scheme, $width px wide, $scale× pixels', async ({ scheme, width, scale }) => {
    const context = await ui.browser.newContext({
      viewport: { width, height: 900 },
      deviceScaleFactor: scale,
      colorScheme: scheme,
      reducedMotion: 'reduce',
    });
    const page = await context.newPage();
    await page.goto(ui.url);
    await page.locator('.stage .ring').waitFor();
    const imageLength = await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--card-shadow-image').length);
    expect(await page.evaluate(() => document.documentElement.classList.contains('card-shadow-drawn'))).toBe(true);
    // The themes' shadows are faint; a dark one shows any fault of the picture. Choosing the theme
    // paints the picture again, from the token as it is now.
    await page.addStyleTag({ content: `:root, :root[data-theme] { --shadow: ${STRONG} !important; }` });
    await page.getByRole('button', { name: scheme === 'dark' ? 'Dark theme' : 'Light theme', exact: true }).click();
    await expect.poll(() => page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--card-shadow-image').length)).not.toBe(imageLength);
    // What the card holds is drawn again when its shadow changes, not always to the same pixels.
    await page.addStyleTag({ content: '.stage > * { visibility: hidden; }' });
    const box = (await page.locator('.stage').boundingBox())!;
    // Down to the page's edges: the shadow reaches 55 px out, and the comparison must see all of it.
    const clip = { x: 0, y: Math.max(0, box.y - 70), width, height: Math.min(900, box.y + box.height + 80) - Math.max(0, box.y - 70) };
    const drawn = await page.screenshot({ clip });
    await page.evaluate(() => document.documentElement.classList.remove('card-shadow-drawn'));
    const css = await page.screenshot({ clip });
    await page.addStyleTag({ content: '.stage { box-shadow: none !important; }' });
    const none = await page.screenshot({ clip });
    writeFileSync(fileURLToPath(new URL(`card-shadow-${scheme}-${width}.png`, shotsDir)), drawn);

    // The shots see the shadow: without one they differ...
    expect((await compareImages(page, none, css, 2)).differing).toBeGreaterThan(1000);
    // ...and with the picture they hardly do: a level or so along the edges, more only at a few
    // pixels of the corners, whose blur the browser approximates for a box shadow.
    const difference = await compareImages(page, drawn, css, 3);
    expect(difference.sameSize).toBe(true);
    expect(difference.differing).toBeLessThan(200);
    await context.close();
  });
});

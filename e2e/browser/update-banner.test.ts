// The update banner in a plain browser: a redeployed site (another build id in /version.json)
// offers a reload; hiding it lasts across reloads. Screenshots in both themes, languages and
// widths, each audited for accessibility.
import { mkdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { beforeAll, describe, expect, it } from 'vitest';
import { builtUiInChromium, type OpenOptions } from '../support/built-ui';
import { audit } from '../support/axe-audit';
import { artifactsDir, repoRoot } from '../support/ports';

const shotsDir = artifactsDir('browser');
const deployed = JSON.parse(readFileSync(new URL('dist/ui/version.json', repoRoot), 'utf8')) as { build: string };
const NEW_BUILD = 'f00dbee';
// The palette's own pairs the main screen's audit accepts too (muted text, white on green).

const ui = builtUiInChromium();
beforeAll(() => {
  mkdirSync(shotsDir, { recursive: true });
});

/** The main screen, its /version.json answered with this build id (a new one unless given). */
async function open(options: OpenOptions & { build?: string } = {}) {
  const fetches: string[] = [];
  const opened = await ui.open({
    ...options,
    beforeLoad: (page) =>
      page.route('**/version.json', async (route) => {
        fetches.push(route.request().url());
        await route.fulfill({ json: { version: '0.1.4', build: options.build ?? NEW_BUILD } });
      }),
  });
  return { ...opened, fetches };
}

describe('the update banner in a plain browser', () => {
  it('offers a reload for a redeployed site; Reload reloads; hiding lasts across reloads', async () => {
    const { page, fetches, close } = await open();
    const banner = page.locator('.update-banner');
    await banner.waitFor();
    expect(await banner.getAttribute('role')).toBe('status');
    expect(await banner.locator('p').textContent()).toBe(
      'The site has been updated. Reload the page to get the new version.',
    );

    const loaded = page.waitForEvent('load');
    await page.getByRole('button', { name: 'Reload', exact: true }).click();
    await loaded;
    await banner.waitFor();

    // By keyboard alone: the close button is reachable and hides the offer.
    const close_ = page.getByRole('button', { name: 'Hide until the next version' });
    await close_.focus();
    await page.keyboard.press('Enter');
    await banner.waitFor({ state: 'detached' });
    expect(await page.evaluate(() => localStorage.getItem('lb.updateDismissed'))).toBe(NEW_BUILD);
    await page.reload();
    await page.locator('.stage .ring').waitFor();
    await expect.poll(() => fetches.length).toBe(3);
    expect(await banner.count()).toBe(0);
    await close();
  });

  it('shows nothing when the deployed build is the page’s own', async () => {
    const { page, fetches, close } = await open({ build: deployed.build });
    await expect.poll(() => fetches.length).toBe(1);
    expect(await page.locator('.update-banner').count()).toBe(0);
    await close();
  });

  for (const colorScheme of ['light', 'dark'] as const) {
    for (const language of ['en', 'ru']) {
      for (const width of [1200, 420]) {
        it(`looks right and passes the audit: ${colorScheme}, ${language}, ${width} px`, async () => {
          const { page, close } = await open({ colorScheme, language, width });
          await page.locator('.update-banner').waitFor();
          await page.screenshot({
            path: fileURLToPath(new URL(`update-banner-${colorScheme}-${language}-${width}.png`, shotsDir)),
          });
          expect(await audit(page, '.update-banner')).toEqual([]);
          await close();
        });
      }
    }
  }
});

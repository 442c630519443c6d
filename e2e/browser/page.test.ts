import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { artifactsDir } from '../support/ports';
import { builtUiInChromium } from '../support/built-ui';

const ui = builtUiInChromium();

describe('the built page in a browser', () => {
  it('loads without errors, fills root and names its build', async () => {
    const page = await ui.browser.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    await page.goto(ui.url);
    await page.locator('#root .brand').waitFor();
    expect(await page.title()).toBe('Limberly');
    expect(await page.locator('html').getAttribute('lang')).toBe('en');
    const version = await page.evaluate(() => fetch('/version.json').then((r) => r.json()));
    expect(version.version).toBe('0.1.4');
    expect(await page.locator('html').getAttribute('data-build')).toBe(version.build);
    for (const icon of ['/favicon-16.png', '/favicon-32.png', '/apple-touch-icon.png', '/icon-192.png', '/icon-512.png']) {
      const response = await page.request.get(new URL(icon, ui.url).href);
      expect(response.headers()['content-type'], icon).toBe('image/png');
    }
    mkdirSync(artifactsDir('browser'), { recursive: true });
    await page.screenshot({ path: fileURLToPath(new URL('page.png', artifactsDir('browser'))) });
    expect(errors).toEqual([]);
    await page.close();
  });
});

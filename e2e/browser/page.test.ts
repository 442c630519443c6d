import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launchChromium } from '../support/chromium';
import { artifactsDir } from '../support/ports';
import { serveBuiltUi } from '../support/static-server';

let browser: Browser;
let server: Awaited<ReturnType<typeof serveBuiltUi>>;

beforeAll(async () => {
  server = await serveBuiltUi();
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});

describe('the built page in a browser', () => {
  it('loads without errors, fills root and names its build', async () => {
    const page = await browser.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    await page.goto(server.url);
    await page.locator('#root .brand').waitFor();
    expect(await page.title()).toBe('Limberly');
    expect(await page.locator('html').getAttribute('lang')).toBe('en');
    const version = await page.evaluate(() => fetch('/version.json').then((r) => r.json()));
    expect(version.version).toBe('0.1.4');
    expect(await page.locator('html').getAttribute('data-build')).toBe(version.build);
    for (const icon of ['/favicon-16.png', '/favicon-32.png', '/apple-touch-icon.png', '/icon-192.png', '/icon-512.png']) {
      const response = await page.request.get(new URL(icon, server.url).href);
      expect(response.headers()['content-type'], icon).toBe('image/png');
    }
    mkdirSync(artifactsDir('browser'), { recursive: true });
    await page.screenshot({ path: fileURLToPath(new URL('page.png', artifactsDir('browser'))) });
    expect(errors).toEqual([]);
    await page.close();
  });
});

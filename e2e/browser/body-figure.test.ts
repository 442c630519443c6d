// Guards the body figure's drawing: a fixed set of figures is compared with a committed
// reference image. After an intended change to shapes or layers, look at the new screenshot
// in artifacts/browser/ and refresh the reference with UPDATE_REFERENCE=1.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Browser } from 'playwright-core';
import { createServer, type ViteDevServer } from 'vite';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { launchChromium } from '../support/chromium';
import { compareImages } from '../support/image-compare';
import { artifactsDir, repoRoot } from '../support/ports';

const reference = fileURLToPath(new URL('reference/body-figures.png', import.meta.url));
let browser: Browser;
let server: ViteDevServer;

beforeAll(async () => {
  server = await createServer({
    configFile: fileURLToPath(new URL('vite.config.ts', repoRoot)),
    root: fileURLToPath(new URL('ui/dev', repoRoot)),
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
    logLevel: 'error',
  });
  await server.listen();
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});

it('draws the reference figures as before', async () => {
  const page = await browser.newPage({ viewport: { width: 900, height: 900 } });
  const base = server.resolvedUrls!.local[0]!;
  await page.goto(`${base}figures.html?source=fixtures&ids=quads,neck,spine,glutes_calves,back_stretch`);
  await page.locator('body[data-ready="true"]').waitFor();
  // Only the drawings are compared: text rendering is not what this guards.
  await page.addStyleTag({ content: 'th, h1 { visibility: hidden }' });
  const shot = await page.locator('table').screenshot();
  mkdirSync(artifactsDir('browser'), { recursive: true });
  writeFileSync(fileURLToPath(new URL('body-figures.png', artifactsDir('browser'))), shot);

  if (process.env.UPDATE_REFERENCE === '1' || !existsSync(reference)) {
    writeFileSync(reference, shot);
    expect(process.env.UPDATE_REFERENCE, 'reference image was missing and has been written').toBe('1');
    return;
  }
  const difference = await compareImages(page, shot, readFileSync(reference));
  expect(difference.sameSize).toBe(true);
  expect(difference.differing / difference.total).toBeLessThan(0.002);
  await page.close();
});

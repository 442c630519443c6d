// The usual set-up of a browser test file: the built UI served on 127.0.0.1 and one Chromium,
// both started before the file's tests and closed after them.
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll } from 'vitest';
import { launchChromium } from './chromium';
import { serveBuiltUi } from './static-server';

export interface BuiltUiInChromium {
  readonly browser: Browser;
  /** The address of the served page, ending in "/". */
  readonly url: string;
}

export function builtUiInChromium(): BuiltUiInChromium {
  let browser: Browser | undefined;
  let server: Awaited<ReturnType<typeof serveBuiltUi>> | undefined;
  beforeAll(async () => {
    server = await serveBuiltUi();
    browser = await launchChromium();
  });
  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });
  return {
    get browser() {
      if (!browser) throw new Error('Chromium is not started yet');
      return browser;
    },
    get url() {
      if (!server) throw new Error('the built UI is not served yet');
      return server.url;
    },
  };
}

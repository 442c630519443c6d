// The usual set-up of a browser test file: the built UI served on 127.0.0.1 and one Chromium,
// both started before the file's tests and closed after them; each test opens the main screen
// in a fresh context of its own.
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll } from 'vitest';
import { launchChromium } from './chromium';
import { serveBuiltUi } from './static-server';

export interface OpenOptions {
  width?: number;
  height?: number;
  colorScheme?: 'light' | 'dark';
  timezoneId?: string;
  /** The page's language, stored as the user's choice; the system's (English) when left out. */
  language?: string;
  /** Local storage before the program first reads it; a text is stored as it is, anything else as JSON. */
  seed?: Record<string, unknown>;
  /** Stops the page's clock at this moment (ms since the epoch) before the page loads. */
  pausedAt?: number;
  /** Runs before the page loads, e.g. to route its requests. */
  beforeLoad?: (page: Page) => Promise<unknown>;
}

export interface OpenedPage {
  page: Page;
  /** The page's uncaught errors and console errors so far. */
  errors: string[];
  close(): Promise<void>;
}

export interface BuiltUiInChromium {
  readonly browser: Browser;
  /** The address of the served page, ending in "/". */
  readonly url: string;
  /** The main screen in a new context (1200 × 800, light, reduced motion, en-US), once its dial is drawn. */
  open(options?: OpenOptions): Promise<OpenedPage>;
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
  const ui: BuiltUiInChromium = {
    get browser() {
      if (!browser) throw new Error('Chromium is not started yet');
      return browser;
    },
    get url() {
      if (!server) throw new Error('the built UI is not served yet');
      return server.url;
    },
    open: (options = {}) => openMainScreen(ui, options),
  };
  return ui;
}

async function openMainScreen(ui: BuiltUiInChromium, options: OpenOptions): Promise<OpenedPage> {
  const context = await ui.browser.newContext({
    viewport: { width: options.width ?? 1200, height: options.height ?? 800 },
    colorScheme: options.colorScheme ?? 'light',
    ...(options.timezoneId ? { timezoneId: options.timezoneId } : {}),
    locale: 'en-US',
    reducedMotion: 'reduce',
  });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  if (options.pausedAt !== undefined) {
    await page.clock.install({ time: options.pausedAt - 1000 });
    await page.clock.pauseAt(options.pausedAt);
  }
  await options.beforeLoad?.(page);
  const seed = { ...options.seed, ...(options.language ? { 'limberly.language': options.language } : {}) };
  // Seeded once per tab, so a reload finds what the page itself stored since.
  await page.addInitScript((values) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    for (const [key, value] of Object.entries(values)) {
      localStorage.setItem(key, typeof value === 'string' ? value : JSON.stringify(value));
    }
  }, seed);
  await page.goto(ui.url);
  await page.locator('.stage .ring').waitFor();
  return { page, errors, close: () => context.close() };
}

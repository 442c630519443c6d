// The sound signals and the plain-browser notifications in real Chromium. The modules are bundled
// here into a small test page, so that the shipped bundle carries nothing for the test.
import { fileURLToPath } from 'node:url';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { build, type Plugin, type Rolldown } from 'vite';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launchChromium } from '../support/chromium';
import { repoRoot } from '../support/ports';

const ORIGIN = 'http://localhost:4179';
const system = (name: string) => fileURLToPath(new URL(`ui/system/${name}`, repoRoot));

const ENTRY = `
import * as sound from ${JSON.stringify(system('sound-signals.ts'))};
import * as notifications from ${JSON.stringify(system('notification-center.ts'))};
import * as host from ${JSON.stringify(system('host-kind.ts'))};
window.system = { sound, notifications, host };
`;

const entryPlugin: Plugin = {
  name: 'test-entry',
  resolveId: (id) => (id === 'test-entry' ? '\0test-entry' : undefined),
  load: (id) => (id === '\0test-entry' ? ENTRY : undefined),
};

const PAGE = '<!doctype html><html><head><meta charset="utf-8"></head><body><button id="press">press</button><script type="module" src="/entry.js"></script></body></html>';

let browser: Browser;
let files: Map<string, string>;
let chunks: Rolldown.OutputChunk[];

beforeAll(async () => {
  const result = (await build({
    configFile: false,
    logLevel: 'silent',
    root: fileURLToPath(repoRoot),
    plugins: [entryPlugin],
    build: {
      write: false,
      target: 'es2022',
      rollupOptions: { input: 'test-entry', output: { entryFileNames: 'entry.js', chunkFileNames: '[name]-[hash].js' } },
    },
  })) as Rolldown.RolldownOutput | Rolldown.RolldownOutput[];
  const outputs = Array.isArray(result) ? result : [result];
  chunks = outputs.flatMap((o) => o.output).filter((o): o is Rolldown.OutputChunk => o.type === 'chunk');
  files = new Map(chunks.map((chunk) => [`/${chunk.fileName}`, chunk.code]));
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
});

async function openPage(context: BrowserContext): Promise<Page> {
  await context.route(`${ORIGIN}/**`, (route) => {
    const path = new URL(route.request().url()).pathname;
    if (path === '/') return route.fulfill({ contentType: 'text/html', body: PAGE });
    const code = files.get(path);
    return code === undefined ? route.fulfill({ status: 404 }) : route.fulfill({ contentType: 'text/javascript', body: code });
  });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${ORIGIN}/`);
  await page.waitForFunction(() => 'system' in window);
  expect(errors).toEqual([]);
  return page;
}

describe('the desktop code', () => {
  it('is split off: the bridge and the command wrappers are chunks of their own that the entry only imports dynamically', () => {
    const entry = chunks.find((c) => c.isEntry)!;
    const desktop = ['bridge.ts', 'notification-commands.ts', 'notification-fallback.ts', 'opener.ts'];
    const holding = (name: string) => chunks.filter((c) => c.moduleIds.some((id) => id.endsWith(`/ui/system/${name}`)));
    for (const name of desktop) {
      const [chunk, ...more] = holding(name);
      expect(more, name).toEqual([]);
      expect(chunk, name).toBeDefined();
      expect(chunk!.isEntry, name).toBe(false);
      expect(entry.imports, name).not.toContain(chunk!.fileName);
    }
    expect(entry.dynamicImports.length).toBeGreaterThan(0);
  });
});

describe('sound signals in Chromium', () => {
  it('a press unlocks a real AudioContext, which then gets the break pattern scheduled on its clock', async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => {
      const starts: { frequency: number; at: number; stopAt?: number; now: number }[] = [];
      (window as unknown as { starts: typeof starts }).starts = starts;
      const contexts: AudioContext[] = [];
      (window as unknown as { contexts: typeof contexts }).contexts = contexts;
      const PageAudioContext = window.AudioContext;
      window.AudioContext = class extends PageAudioContext {
        constructor(options?: AudioContextOptions) {
          super(options);
          contexts.push(this);
        }
      };
      const { start, stop } = OscillatorNode.prototype;
      OscillatorNode.prototype.start = function (this: OscillatorNode, when?: number) {
        starts.push({ frequency: this.frequency.value, at: when ?? 0, now: this.context.currentTime });
        return start.call(this, when);
      };
      OscillatorNode.prototype.stop = function (this: OscillatorNode, when?: number) {
        const last = starts.at(-1);
        if (last && last.stopAt === undefined) last.stopAt = when;
        return stop.call(this, when);
      };
    });
    const page = await openPage(context);
    expect(await page.evaluate(() => (window as any).contexts.length)).toBe(0); // no sound before a press
    await page.click('#press');
    await page.waitForFunction(() => (window as any).contexts.length === 1 && (window as any).contexts[0].state === 'running');
    const outcome = await page.evaluate(async () => {
      const { sound } = (window as any).system;
      sound.playSignal('break', 2);
      const starts = (window as any).starts as { frequency: number; at: number; stopAt: number; now: number }[];
      return { starts, origin: starts[0]!.at, now: starts[0]!.now };
    });
    // The first tone starts now on the audio clock (which may tick on while the tones are made).
    expect(Math.abs(outcome.origin - outcome.now)).toBeLessThan(0.1);
    const relative = outcome.starts.map((s) => [s.frequency, +(s.at - outcome.origin).toFixed(4), +(s.stopAt - s.at).toFixed(4)]);
    expect(relative).toEqual(
      [0, 0.25, 0.5, 0.75, 1.6, 1.85, 2.1, 2.35].map((at, i) => [i % 2 === 0 ? 660 : 880, at, 0.24]),
    );
    await page.evaluate(() => (window as any).system.sound.stopSignal());
    await context.close();
  });

  it('renders audible tones of the right pitch at the scheduled moments (offline rendering)', async () => {
    const context = await browser.newContext();
    const page = await openPage(context);
    const tones = await page.evaluate(async () => {
      const { sound } = (window as any).system;
      const rate = 48000;
      const audio = new OfflineAudioContext(1, rate * 3, rate);
      const signals = sound.createSoundSignals({ createContext: () => audio, isNativeHost: true });
      signals.playSignal('back', 2);
      const samples = (await audio.startRendering()).getChannelData(0);
      // Onsets: the first sample above a small level after at least 50 ms of quiet.
      const found: { at: number; frequency: number }[] = [];
      let quietSince = -Infinity;
      for (let i = 0; i < samples.length; i++) {
        const loud = Math.abs(samples[i]!) > 0.01;
        if (!loud) continue;
        if (i - quietSince > rate * 0.05) {
          // Pitch from zero crossings over 100 ms in the body of the tone.
          let crossings = 0;
          const from = i + rate * 0.05;
          for (let j = from; j < from + rate * 0.1; j++) if (samples[j]! < 0 !== samples[j + 1]! < 0) crossings++;
          found.push({ at: i / rate, frequency: crossings / 2 / 0.1 });
        }
        quietSince = i;
      }
      return found;
    });
    const expected = [
      [0, 880],
      [0.25, 660],
      [1.1, 880],
      [1.35, 660],
    ];
    expect(tones).toHaveLength(expected.length);
    tones.forEach((tone, i) => {
      const [at, frequency] = expected[i]!;
      // The envelope rises from near silence, so a tone is heard a few milliseconds after its start.
      expect(tone.at - at!).toBeGreaterThanOrEqual(0);
      expect(tone.at - at!).toBeLessThan(0.02);
      expect(Math.abs(tone.frequency - frequency!)).toBeLessThanOrEqual(10);
    });
    await context.close();
  });
});

describe('plain-browser notifications in Chromium', () => {
  it('with the permission granted shows the break notification, and withdraws it', async () => {
    const context = await browser.newContext();
    await context.grantPermissions(['notifications'], { origin: ORIGIN });
    await context.addInitScript(() => {
      const made: { title: string; body: string; tag: string; requireInteraction: boolean; icon: string; closed: boolean }[] = [];
      (window as any).made = made;
      const Page = window.Notification;
      class Recorded extends Page {
        constructor(title: string, options?: NotificationOptions) {
          super(title, options);
          const record = { title: this.title, body: this.body, tag: this.tag, requireInteraction: this.requireInteraction, icon: this.icon, closed: false };
          made.push(record);
          const close = this.close.bind(this);
          this.close = () => {
            record.closed = true;
            close();
          };
        }
      }
      window.Notification = Recorded as typeof Notification;
    });
    const page = await openPage(context);
    const outcome = await page.evaluate(async () => {
      const { notifications } = (window as any).system;
      const state = notifications.permissionState();
      const requested = await notifications.requestPermission();
      notifications.showNotification('Time to move!', 'Next: Squats');
      notifications.showNotification('Time to move!', 'Next: Lunges', false);
      notifications.closeNotification();
      return { state, requested, made: (window as any).made };
    });
    expect(outcome.state).toBe('granted');
    expect(outcome.requested).toBe('granted');
    expect(outcome.made).toEqual([
      { title: 'Time to move!', body: 'Next: Squats', tag: 'limberly', requireInteraction: true, icon: `${ORIGIN}/icon-192.png`, closed: true },
      { title: 'Time to move!', body: 'Next: Lunges', tag: 'limberly', requireInteraction: false, icon: `${ORIGIN}/icon-192.png`, closed: true },
    ]);
    await context.close();
  });

  it('follows the browser when the permission is denied: nothing is shown and subscribers hear of it', async () => {
    const context = await browser.newContext();
    await context.grantPermissions(['notifications'], { origin: ORIGIN });
    const page = await openPage(context);
    await page.evaluate(() => {
      const heard: string[] = [];
      (window as any).heard = heard;
      (window as any).system.notifications.subscribePermission((state: string) => heard.push(state));
    });
    // Through the browser's own permission controls, as a user blocking the site would.
    const cdp = await browser.newBrowserCDPSession();
    const { browserContextId } = await (await context.newCDPSession(page)).send('Target.getTargetInfo').then((r) => r.targetInfo);
    await cdp.send('Browser.setPermission', {
      permission: { name: 'notifications' },
      setting: 'denied',
      origin: ORIGIN,
      ...(browserContextId ? { browserContextId } : {}),
    });
    await page.waitForFunction(() => (window as any).heard.length > 0);
    const outcome = await page.evaluate(() => {
      const { notifications } = (window as any).system;
      let constructed = 0;
      const Page = window.Notification;
      window.Notification = class extends Page {
        constructor(title: string, options?: NotificationOptions) {
          super(title, options);
          constructed++;
        }
      } as typeof Notification;
      notifications.showNotification('Time to move!', 'Next: Squats');
      return { heard: (window as any).heard, state: notifications.permissionState(), constructed };
    });
    expect(outcome).toEqual({ heard: ['denied'], state: 'denied', constructed: 0 });
    await context.close();
  });
});

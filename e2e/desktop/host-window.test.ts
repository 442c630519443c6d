import { spawnSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { hostBinary, hostPerTest, waitForPage } from '../support/desktop-host';
import { artifactsDir } from '../support/ports';

const host = hostPerTest('limberly-desktop-');

describe('the limberly window', () => {
  it('shows the embedded page, served securely with its policy, and reports the built version', async () => {
    const { session } = await host.start();
    await waitForPage(session);
    const page = await session.execute<{ title: string; href: string; secure: boolean; lang: string }>(
      'return { title: document.title, href: location.href, secure: window.isSecureContext, lang: document.documentElement.lang }',
    );
    expect(page).toEqual({ title: 'Limberly', href: 'app://main/index.html', secure: true, lang: 'en' });

    const served = await session.executeAsync<{ version: unknown; csp: string | null; shown: string }>(
      `const done = arguments[0];
       fetch('/version.json').then(async (r) => done({
         version: await r.json(),
         csp: r.headers.get('content-security-policy'),
         shown: document.documentElement.dataset.build,
       }));`,
    );
    const version = served.version as { version: string; build: string };
    expect(version.version).toBe('0.1.4');
    expect(version.build).toMatch(/^[0-9a-f]{7}$/);
    expect(served.shown).toBe(version.build); // the page reports the same build id
    expect(served.csp).toContain("frame-ancestors 'none'");
    expect(served.csp).toContain("default-src 'self'");

    mkdirSync(artifactsDir('desktop'), { recursive: true });
    writeFileSync(fileURLToPath(new URL('main-window.png', artifactsDir('desktop'))), await session.screenshot());
  });

  it('keeps local storage across runs, shows the page for unknown paths, and holds its minimum size', async () => {
    const value = `v-${Date.now()}`;
    let running = await host.start();
    await waitForPage(running.session);
    await running.session.execute('localStorage.setItem("lb.e2eProbe", arguments[0])', [value]);
    await running.session.closeWindow();
    expect(await running.exited).toBe(0); // closing the window ends the program

    running = await host.start();
    const { session } = running;
    await waitForPage(session);
    expect(await session.execute('return localStorage.getItem("lb.e2eProbe")')).toBe(value);

    await session.navigate('app://main/settings');
    await waitForPage(session);
    expect(await session.url()).toBe('app://main/settings');
    expect(await session.execute('return document.title')).toBe('Limberly');

    await session.setWindowRect({ width: 200, height: 200 });
    const inner = await session.execute<[number, number]>('return [innerWidth, innerHeight]');
    expect(inner[0]).toBeGreaterThanOrEqual(420);
    expect(inner[1]).toBeGreaterThanOrEqual(560);
  });

  it('refuses to navigate away from its own pages', async () => {
    const { session } = await host.start();
    await waitForPage(session);
    await session.execute('window.__stillHere = true');
    await session.setTimeouts({ pageLoad: 3000 });
    for (const target of ['https://example.org/', 'file:///etc/hostname', 'data:text/html,<p>away</p>']) {
      await session.navigate(target).catch(() => undefined); // a refused load may be reported as a timeout
      expect(await session.url()).toMatch(/^app:\/\/main\//);
      expect(await session.execute('return window.__stillHere === true')).toBe(true);
    }
  });
});

describe('the limberly executable', () => {
  it('says why and exits non-zero when no display can be opened', () => {
    const result = spawnSync(hostBinary, [], {
      env: { PATH: process.env.PATH ?? '', HOME: host.home, DISPLAY: '', WAYLAND_DISPLAY: '' },
      encoding: 'utf8',
      timeout: 20000,
    });
    expect(result.status).not.toBe(0);
    expect(result.stderr).toMatch(/limberly: cannot open a window: no display/);
  });
});

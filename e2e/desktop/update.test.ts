// An update as a user meets it: limberly-update-e2e (the program built to trust a test CA and a
// test signing key, both made when the build was configured) installed per user as 0.1.4 in a
// fresh home, a real HTTPS server on 127.0.0.1 offering 0.1.5, the banner, "Update", the restart
// into the new version with the page's data kept; and packages or offers that must be refused,
// each leaving 0.1.4 running and whole.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { chmodSync, copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, readlinkSync, rmSync, symlinkSync } from 'node:fs';
import { type Server, createServer } from 'node:https';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { repoRoot } from '../support/ports';
import type { WebDriverSession } from '../support/webdriver';

const material = fileURLToPath(new URL('build/host/update-e2e/', repoRoot));
const settings = JSON.parse(readFileSync(join(material, 'settings.json'), 'utf8')) as { port: number; executable: string };
const origin = `https://127.0.0.1:${settings.port}`;

const work = mkdtempSync(join(tmpdir(), 'limberly-update-'));
const files = new Map<string, Buffer>();
let manifest: unknown = null;
let server: Server;
let home = '';
let lib = '';
let running: RunningHost | undefined;
let restarted: number | undefined; // the restarted program's process

const sha256 = (bytes: Buffer) => createHash('sha256').update(bytes).digest('hex');
// Debug information only makes the download slower; the program is the same.
const program = join(work, 'limberly');
execFileSync('objcopy', ['--strip-debug', settings.executable, program]);
const programHash = sha256(readFileSync(program));

/**
 * A release tarball of one version directory holding the program, signed with the test key and
 * the trusted comment the release script gives `version`.
 */
function publish(name: string, version: string): string {
  const stage = join(work, `stage-${name}`);
  mkdirSync(join(stage, 'bin'), { recursive: true });
  copyFileSync(program, join(stage, 'bin/limberly'));
  chmodSync(join(stage, 'bin/limberly'), 0o755);
  const file = join(work, name);
  execFileSync('tar', ['-czf', file, '-C', stage, '.']);
  execFileSync('minisign', ['-S', '-s', join(material, 'update.key'), '-m', file, '-t', `limberly ${version} linux-x86_64`]);
  files.set(name, readFileSync(file));
  return readFileSync(`${file}.minisig`).toString('base64');
}

function offer(version: string, url: string, signature: string) {
  return {
    version,
    notes: 'Fixes',
    pub_date: '2026-12-01T00:00:00Z',
    platforms: { 'linux-x86_64': { url, signature } },
  };
}

let good: ReturnType<typeof offer>;
let tampered: ReturnType<typeof offer>;
let replayed: ReturnType<typeof offer>;

beforeAll(async () => {
  const signature = publish('limberly-0.1.5.tar.gz', '0.1.5');
  // The genuine, signed package of the release that is running, offered under a newer version.
  replayed = offer('0.1.6', `${origin}/downloads/limberly-0.1.4.tar.gz`, publish('limberly-0.1.4.tar.gz', '0.1.4'));
  good = offer('0.1.5', `${origin}/downloads/limberly-0.1.5.tar.gz`, signature);
  // The same signature over bytes changed after signing, in the middle of the compressed stream.
  const bytes = Buffer.from(files.get('limberly-0.1.5.tar.gz')!);
  const middle = bytes.length >> 1;
  bytes[middle] = bytes[middle]! ^ 0xff;
  files.set('tampered-0.1.5.tar.gz', bytes);
  tampered = offer('0.1.5', `${origin}/downloads/tampered-0.1.5.tar.gz`, signature);

  server = createServer(
    { key: readFileSync(join(material, 'server.key')), cert: readFileSync(join(material, 'server.pem')) },
    (request, response) => {
      const name = request.url?.replace(/^\/downloads\//, '') ?? '';
      const body = name === 'latest.json' ? Buffer.from(JSON.stringify(manifest)) : files.get(name);
      response.writeHead(body ? 200 : 404).end(body);
    },
  );
  await new Promise<void>((resolve, reject) => {
    server.once('error', reject);
    server.listen(settings.port, '127.0.0.1', resolve);
  });
});

afterAll(async () => {
  await new Promise((resolve) => server?.close(resolve));
  rmSync(work, { recursive: true, force: true });
});

afterEach(async () => {
  // A restart that ever starts a new process instead of becoming one would leave it behind.
  if (restarted !== undefined && restarted !== running?.process.pid) process.kill(restarted, 'SIGTERM');
  await running?.stop();
  running = undefined;
  restarted = undefined;
  if (home) rmSync(home, { recursive: true, force: true });
});

/** A fresh home with the program installed per user as 0.1.4, started through `current`. */
async function start(): Promise<RunningHost> {
  home = mkdtempSync(join(work, 'home-'));
  lib = join(home, '.local/lib/limberly');
  mkdirSync(join(lib, 'versions/0.1.4/bin'), { recursive: true });
  copyFileSync(program, join(lib, 'versions/0.1.4/bin/limberly'));
  chmodSync(join(lib, 'versions/0.1.4/bin/limberly'), 0o755);
  symlinkSync('versions/0.1.4', join(lib, 'current'));
  running = await startHost(
    {
      HOME: home,
      XDG_DATA_HOME: join(home, '.local/share'),
      XDG_CONFIG_HOME: join(home, '.config'),
      XDG_CACHE_HOME: join(home, '.cache'),
    },
    join(lib, 'current/bin/limberly'),
  );
  return running;
}

/** What the install tree holds: its entries, where the links point, and each program's hash. */
function tree() {
  const versions = readdirSync(join(lib, 'versions'));
  return {
    entries: readdirSync(lib).sort(),
    versions: Object.fromEntries(versions.map((v) => [v, sha256(readFileSync(join(lib, 'versions', v, 'bin/limberly')))])),
    current: readlinkSync(join(lib, 'current')),
  };
}

/** Waits for the banner to show `text` and answers its button's label. */
function banner(session: WebDriverSession, text: string): Promise<string> {
  return session.executeAsync<string>(
    `const [text, done] = arguments;
     const check = () => {
       const banner = document.querySelector('.update-banner');
       banner?.querySelector('p')?.textContent === text && !banner.querySelector('button').disabled
         ? done(banner.querySelector('button').textContent) : setTimeout(check, 50);
     };
     check();`,
    [text],
  );
}

const pressUpdate = (session: WebDriverSession) =>
  session.execute(`document.querySelector('.update-banner button').click()`);

function check(session: WebDriverSession) {
  return session.executeAsync<{ ok: boolean; value?: unknown; error?: string }>(
    `const done = arguments[0];
     window.__LIMBERLY_BRIDGE__.invoke('plugin:updater|check', {}).then(
       (value) => done({ ok: true, value }), (error) => done({ ok: false, error: String(error && error.message) }));`,
  );
}

/** The process running `executable`, once one is. */
async function processRunning(executable: string): Promise<number> {
  const deadline = Date.now() + 90000;
  for (;;) {
    for (const entry of readdirSync('/proc')) {
      if (!/^\d+$/.test(entry)) continue;
      try {
        if (readlinkSync(`/proc/${entry}/exe`) === executable) return Number(entry);
      } catch {
        // Ended meanwhile, or not ours to look at.
      }
    }
    if (Date.now() > deadline) throw new Error(`nothing runs ${executable}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const failed = "Couldn't update. Please try again later.";
const offered = 'A new version of Limberly is out.';

describe('updating a per-user install', () => {
  it('installs 0.1.5 from the banner and restarts into it with the page data kept', async () => {
    manifest = good;
    const host = await start();
    expect(await banner(host.session, offered)).toBe('Update');
    await host.session.execute(`localStorage.setItem('limberly-update-e2e', 'kept across the update')`);
    await pressUpdate(host.session);

    // The restart execs the new version's executable; the driver's session died with the old one.
    // The package holds this same build, so only where it runs from tells 0.1.5 from 0.1.4.
    const pid = await processRunning(join(lib, 'versions/0.1.5/bin/limberly'));
    restarted = pid;
    const session = await host.reattach();
    await waitForPage(session);
    expect(await session.execute(`return localStorage.getItem('limberly-update-e2e')`)).toBe(
      'kept across the update',
    );
    expect(tree()).toEqual({
      entries: ['current', 'previous', 'versions'],
      versions: { '0.1.4': programHash, '0.1.5': programHash },
      current: 'versions/0.1.5',
    });
    expect(readlinkSync(join(lib, 'previous'))).toBe('versions/0.1.4');
  });

  it('refuses a tampered package, an older release offered as newer, an http:// package and a downgrade, keeping 0.1.4 running and whole', async () => {
    const { url, signature } = good.platforms['linux-x86_64'];
    const cases = [
      { name: 'tampered package', offer: tampered, answer: 'offer' },
      { name: '0.1.4 offered as 0.1.6', offer: replayed, answer: 'offer' },
      { name: 'http:// package', offer: offer('0.1.5', url.replace('https:', 'http:'), signature), answer: 'error' },
      { name: 'downgrade', offer: offer('0.1.3', url, signature), answer: 'nothing' },
    ];
    const host = await start();
    const pid = host.process.pid;
    const whole = tree();
    expect(whole).toEqual({ entries: ['current', 'versions'], versions: { '0.1.4': programHash }, current: 'versions/0.1.4' });
    for (const { name, offer: bad, answer } of cases) {
      // The banner offers 0.1.5; by the time "Update" is pressed the server has changed its answer.
      manifest = good;
      await host.session.navigate(await host.session.url());
      expect(await banner(host.session, offered), name).toBe('Update');
      manifest = bad;
      const checked = await check(host.session);
      expect(checked.ok ? (checked.value === null ? 'nothing' : 'offer') : 'error', name).toBe(answer);
      await pressUpdate(host.session);
      expect(await banner(host.session, failed), name).toBe('Update');
      expect(tree(), name).toEqual(whole);
      expect(readlinkSync(`/proc/${pid}/exe`), name).toBe(join(lib, 'versions/0.1.4/bin/limberly'));
      expect(host.process.exitCode, name).toBeNull();
    }
  });
});

// The release artefacts as a user meets them: the per-user tarball installed with install.sh
// into a fresh home, started from ~/.local/bin, made to start at login, and removed again; the
// Debian package's program started from an unpacked root. scripts/release-check.sh (run by the
// test command before this tier) builds the artefacts.
import { execFileSync, spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, readlinkSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { artifactsDir, repoRoot } from '../support/ports';

const version = JSON.parse(readFileSync(fileURLToPath(new URL('package.json', repoRoot)), 'utf8')).version as string;
// What scripts/release-check.sh made (signed with its throwaway key), not a real release's folder.
const release = fileURLToPath(new URL('build/release-check/', repoRoot));
const tarball = join(release, `limberly-${version}-linux-x86_64.tar.gz`);
const deb = join(release, `limberly_${version}_amd64.deb`);
const installScript = fileURLToPath(new URL('scripts/install.sh', repoRoot));
const appId = 'app.limberly.Limberly';

const home = mkdtempSync(join(tmpdir(), 'limberly-install-'));
// A login session always has its runtime folder; without one, the sound library would keep its
// runtime link in the user's config folder, which no real session leaves behind.
const runtime = mkdtempSync(join(tmpdir(), 'limberly-runtime-'));
const userEnv = {
  HOME: home,
  XDG_RUNTIME_DIR: runtime,
  XDG_DATA_HOME: join(home, '.local/share'),
  XDG_CONFIG_HOME: join(home, '.config'),
  XDG_CACHE_HOME: join(home, '.cache'),
  // The user's own instance, as a real start from the menu runs, not a test's named one.
  LIMBERLY_INSTANCE: '',
};
let running: RunningHost | undefined;

beforeAll(() => {
  if (!existsSync(tarball) || !existsSync(deb)) {
    throw new Error(`no release artefacts of ${version} in ${release}: run scripts/release-check.sh first`);
  }
});
afterEach(async () => {
  await running?.stop();
  running = undefined;
});
afterAll(() => {
  rmSync(home, { recursive: true, force: true });
  rmSync(runtime, { recursive: true, force: true });
});

function install(...args: string[]): string {
  return execFileSync('bash', [installScript, ...args], { env: { ...process.env, ...userEnv }, encoding: 'utf8' });
}

/** Every file and link under the home with what it holds, to see what a step changed. */
function snapshot(root = home): Map<string, string> {
  const found = new Map<string, string>();
  const walk = (dir: string) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      const key = relative(root, path);
      if (entry.isSymbolicLink()) found.set(key, `-> ${readlinkSync(path)}`);
      else if (entry.isDirectory()) {
        // An empty folder is left behind too, and counts.
        if (readdirSync(path).length === 0) found.set(`${key}/`, 'empty');
        walk(path);
      }
      else {
        const hash = createHash('sha256').update(readFileSync(path)).digest('hex');
        found.set(key, `${hash} ${statSync(path).mtimeMs}`);
      }
    }
  };
  walk(root);
  return found;
}

/**
 * The version the running page was served, once the page is drawn. Polled with a timer rather than
 * animation frames: an iconified window's page may be hidden, and a hidden page gets no frames.
 */
async function pageVersion(host: RunningHost): Promise<string> {
  return host.session.executeAsync<string>(
    `const done = arguments[0];
     const check = () => document.getElementById('root')?.childElementCount
       ? fetch('/version.json').then((r) => r.json()).then((v) => done(v.version))
       : setTimeout(check, 50);
     check();`,
  );
}

function invoke(host: RunningHost, cmd: string, args: unknown) {
  return host.session.executeAsync<{ ok: boolean; value?: unknown; error?: string }>(
    `const [cmd, args, done] = arguments;
     window.__LIMBERLY_BRIDGE__.invoke(cmd, args).then(
       (value) => done({ ok: true, value }), (error) => done({ ok: false, error: String(error && error.message) }));`,
    [cmd, args],
  );
}

describe('the per-user install', () => {
  it('installs from the tarball over an older version, starts from ~/.local/bin, and a second install changes nothing', async () => {
    // An older version installed from its unpacked tree, by the install.sh that ships in it.
    const old = join(home, 'old-tree');
    mkdirSync(join(old, 'bin'), { recursive: true });
    mkdirSync(join(old, 'share/applications'), { recursive: true });
    mkdirSync(join(old, 'share/metainfo'), { recursive: true });
    mkdirSync(join(old, 'share/icons/hicolor/16x16/apps'), { recursive: true });
    writeFileSync(join(old, 'bin/limberly'), '#!/bin/sh\necho "Limberly 0.0.9"\n', { mode: 0o755 });
    writeFileSync(join(old, `share/applications/${appId}.desktop`), '[Desktop Entry]\nExec=limberly\n');
    writeFileSync(join(old, `share/metainfo/${appId}.metainfo.xml`), '<component/>\n');
    writeFileSync(join(old, `share/icons/hicolor/16x16/apps/${appId}.png`), '');
    execFileSync('cp', [installScript, join(old, 'install.sh')]);
    execFileSync('bash', [join(old, 'install.sh')], { env: { ...process.env, ...userEnv } });
    rmSync(old, { recursive: true });

    expect(install(tarball)).toContain(`Limberly ${version} is installed`);
    const lib = join(home, '.local/lib/limberly');
    expect(readlinkSync(join(lib, 'current'))).toBe(`versions/${version}`);
    expect(readlinkSync(join(lib, 'previous'))).toBe('versions/0.0.9');
    expect(readlinkSync(join(home, '.local/bin/limberly'))).toBe(join(lib, 'current/bin/limberly'));
    const desktop = readFileSync(join(home, `.local/share/applications/${appId}.desktop`), 'utf8');
    expect(desktop).toContain(`Exec=${join(home, '.local/bin/limberly')}\n`);
    expect(desktop).toContain(`StartupWMClass=${appId}\n`);
    for (const icon of ['16x16/apps/app.limberly.Limberly.png', '512x512/apps/app.limberly.Limberly.png', 'scalable/apps/app.limberly.Limberly.svg']) {
      expect(existsSync(join(home, '.local/share/icons/hicolor', icon)), icon).toBe(true);
    }

    const before = snapshot();
    install(tarball);
    // Caches the desktop tools rebuild may be rewritten; what the install itself puts must not be.
    const ignoreCaches = (m: Map<string, string>) =>
      [...m].filter(([path]) => !/mimeinfo\.cache$|icon-theme\.cache$/.test(path));
    expect(ignoreCaches(snapshot())).toEqual(ignoreCaches(before));

    running = await startHost(userEnv, join(home, '.local/bin/limberly'));
    expect(await pageVersion(running)).toBe(version);
  });

  it('starts at login when asked, through the current link, minimized', async () => {
    running = await startHost(userEnv, join(home, '.local/bin/limberly'));
    await waitForPage(running.session);
    const entry = join(userEnv.XDG_CONFIG_HOME, 'autostart', `${appId}.desktop`);
    expect(await invoke(running, 'autostart_enabled', {})).toEqual({ ok: true, value: false });
    expect(await invoke(running, 'set_autostart', { enabled: true })).toEqual({ ok: true, value: true });
    const text = readFileSync(entry, 'utf8');
    expect(text).toContain(`Exec=${join(home, '.local/lib/limberly/current/bin/limberly')} --minimized\n`);
    expect(spawnSync('desktop-file-validate', [entry]).status).toBe(0);
    expect(await invoke(running, 'autostart_enabled', {})).toEqual({ ok: true, value: true });

    // The settings panel shows the host's state, and its switch turns it off again.
    const switchState = `const done = arguments[0];
      const find = () => [...document.querySelectorAll('.settings-popover [role=switch]')]
        .find((el) => el.closest('label')?.textContent?.includes('Start at login'));
      const wait = (want) => { const el = find(); el && !el.disabled && (want === undefined || el.checked === want)
        ? done(el.checked) : requestAnimationFrame(() => wait(want)); };`;
    await running.session.execute(`document.querySelector('.timer-settings .icon-btn').click()`);
    expect(await running.session.executeAsync<boolean>(`${switchState} wait();`)).toBe(true);
    mkdirSync(artifactsDir('desktop'), { recursive: true });
    writeFileSync(fileURLToPath(new URL('settings-start-at-login.png', artifactsDir('desktop'))), await running.session.screenshot());
    expect(await running.session.executeAsync<boolean>(`${switchState} find().click(); wait(false);`)).toBe(false);
    expect(existsSync(entry)).toBe(false);
    await running.stop();

    // What the entry runs: the window asks to start iconified, and the page runs all the same.
    running = await startHost(userEnv, join(home, '.local/lib/limberly/current/bin/limberly'), ['--minimized']);
    expect(await pageVersion(running)).toBe(version);
    const windows = execFileSync('xdotool', ['search', '--pid', String(running.process.pid), '--name', 'Limberly'], {
      encoding: 'utf8',
    }).trim().split('\n');
    const hints = windows.map((id) => execFileSync('xprop', ['-id', id, 'WM_HINTS'], { encoding: 'utf8' }));
    expect(hints.join('\n')).toContain('Initial state is Iconic');
  });

  it('uninstalls leaving only the data, and --purge removes that too', async () => {
    running = await startHost(userEnv, join(home, '.local/bin/limberly'));
    await waitForPage(running.session);
    await invoke(running, 'set_autostart', { enabled: true });
    await running.stop();
    running = undefined;

    expect(install('--uninstall')).toContain('what you did and set is kept');
    // GTK's settings store and Mesa's shader cache are the desktop libraries' own, not ours.
    const ours = (path: string) => !/icon-theme\.cache$|^\.cache\/(dconf|mesa_shader_cache)\//.test(path);
    const left = [...snapshot().keys()].filter(ours);
    expect(left.length).toBeGreaterThan(0);
    expect(left.filter((path) => !path.startsWith('.local/share/limberly/'))).toEqual([]);

    install('--uninstall', '--purge');
    expect([...snapshot().keys()].filter(ours)).toEqual([]);
  });
});

describe('the Debian package', () => {
  it('unpacks into a root whose program shows the page', async () => {
    const root = join(home, 'deb-root');
    execFileSync('dpkg', ['-x', deb, root]);
    running = await startHost(userEnv, join(root, 'usr/bin/limberly'));
    expect(await pageVersion(running)).toBe(version);
  });
});

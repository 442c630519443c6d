// Start at login on the real host whose program file is replaced while it runs, the way a package
// upgrade replaces it, and then removed: the entry names the program's path, never the running
// file's "(deleted)" name, and once nothing can be started there the switch reads off and says why.
import { execFileSync } from 'node:child_process';
import { chmodSync, copyFileSync, mkdirSync, mkdtempSync, readFileSync, readlinkSync, renameSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, describe, expect, it } from 'vitest';
import { en } from '../../ui/locales/en';
import { type RunningHost, hostBinary, startHost, waitForPage } from '../support/desktop-host';

const work = mkdtempSync(join(tmpdir(), 'limberly-autostart-'));
// Debug information only makes the copies slower; the program is the same.
const stripped = join(work, 'limberly.stripped');
execFileSync('objcopy', ['--strip-debug', hostBinary, stripped]);
let running: RunningHost | undefined;

afterEach(async () => {
  await running?.stop();
  running = undefined;
});
afterAll(() => rmSync(work, { recursive: true, force: true }));

function invoke(host: RunningHost, cmd: string, args: unknown = {}) {
  return host.session.executeAsync<{ ok: boolean; value?: unknown; error?: string }>(
    `const [cmd, args, done] = arguments;
     window.__LIMBERLY_BRIDGE__.invoke(cmd, args).then(
       (value) => done({ ok: true, value }), (error) => done({ ok: false, error: String(error && error.message) }));`,
    [cmd, args],
  );
}

/** Puts a fresh copy of the program at `path` by renaming it over what is there, as dpkg does. */
function installProgram(path: string) {
  mkdirSync(join(path, '..'), { recursive: true });
  copyFileSync(stripped, `${path}.new`);
  chmodSync(`${path}.new`, 0o755);
  renameSync(`${path}.new`, path);
}

describe('start at login', () => {
  it('names the program path after an upgrade replaced the running file, and reads off once it is gone', async () => {
    const home = mkdtempSync(join(work, 'home-'));
    const program = join(home, 'opt/limberly/limberly');
    const config = join(home, 'config');
    installProgram(program);
    running = await startHost(
      { XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache'), XDG_CONFIG_HOME: config },
      program,
    );
    await waitForPage(running.session);

    installProgram(program);
    expect(readlinkSync(`/proc/${running.process.pid}/exe`)).toBe(`${program} (deleted)`);
    const entry = join(config, 'autostart', 'app.limberly.Limberly.desktop');
    expect(await invoke(running, 'set_autostart', { enabled: true })).toEqual({ ok: true, value: true });
    expect(readFileSync(entry, 'utf8')).toContain(`\nExec=${program} --minimized\n`);
    expect(await invoke(running, 'autostart_enabled')).toEqual({ ok: true, value: true });

    rmSync(program);
    expect(await invoke(running, 'autostart_enabled')).toEqual({ ok: true, value: false });
    const refused = await invoke(running, 'set_autostart', { enabled: true });
    expect(refused.ok).toBe(false);
    expect(refused.error).toMatch(/^set_autostart: launcher missing: /);

    // The settings panel: the switch reads off, and turning it on says why it cannot be.
    await running.session.execute(`document.querySelector('.timer-settings .icon-btn').click()`);
    const note = await running.session.executeAsync<{ checked: boolean; note: string }>(
      `const done = arguments[0];
       const find = () => [...document.querySelectorAll('.settings-popover [role=switch]')]
         .find((el) => el.closest('label')?.textContent?.includes(${JSON.stringify(en.settings.startAtLogin)}));
       const ready = () => { const el = find(); el && !el.disabled ? el.click() || wait(el) : requestAnimationFrame(ready); };
       const wait = (el) => {
         const note = document.getElementById(el.getAttribute('aria-describedby') ?? '');
         note && !el.disabled ? done({ checked: el.checked, note: note.textContent }) : requestAnimationFrame(() => wait(el));
       };
       ready();`,
    );
    expect(note).toEqual({ checked: false, note: en.settings.startAtLoginNoProgram });
  });
});

// One running program per session and data folder: a second start raises the first and leaves
// its data alone; a restart comes back as one instance, with the data and without zombies.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, expect, it } from 'vitest';
import { hostBinary, instanceFor, type RunningHost, startHost, waitForPage } from '../support/desktop-host';
import { eventually } from '../support/fake-notifications';
import { processTree } from '../support/process-tree';

const home = mkdtempSync(join(tmpdir(), 'limberly-single-'));
const envFor = (name: string) => ({ XDG_DATA_HOME: join(home, name, 'data'), XDG_CACHE_HOME: join(home, name, 'cache') });
const hosts: RunningHost[] = [];

afterEach(async () => {
  await Promise.all(hosts.splice(0).map((host) => host.stop()));
});
afterAll(() => rmSync(home, { recursive: true, force: true }));

/** Starts the program once more, as a user would (no driver), and waits for it to end. */
function secondStart(env: Record<string, string>): Promise<{ code: number | null; stderr: string }> {
  const child = spawn(hostBinary, [], { env: { ...process.env, NO_AT_BRIDGE: '1', ...env }, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr?.on('data', (chunk) => (stderr += String(chunk)));
  return new Promise((resolve) => child.once('exit', (code) => resolve({ code, stderr })));
}

const store = (host: RunningHost, key: string, value: string) =>
  host.session.execute('localStorage.setItem(arguments[0], arguments[1])', [key, value]);
const read = (host: RunningHost, key: string) =>
  host.session.execute<string | null>('return localStorage.getItem(arguments[0])', [key]);

function state(pid: number): string | undefined {
  try {
    const text = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return text.slice(text.lastIndexOf(')') + 2).split(' ')[0];
  } catch {
    return undefined;
  }
}
const command = (pid: number) => {
  try {
    return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return '';
  }
};

it('a second start against the same data raises the first, exits 0 and loses nothing', async () => {
  const env = { ...envFor('same'), LIMBERLY_INSTANCE: 'same' };
  const first = await startHost(env);
  hosts.push(first);
  await waitForPage(first.session);
  await store(first, 'lb.e2eBefore', 'kept');

  const second = await secondStart(env);
  expect(second).toEqual({ code: 0, stderr: '' });
  expect(first.process.exitCode).toBeNull();
  await store(first, 'lb.e2eAfter', 'kept too');
  await first.session.closeWindow();
  expect(await first.exited).toBe(0);

  const again = await startHost(env);
  hosts.push(again);
  await waitForPage(again.session);
  expect([await read(again, 'lb.e2eBefore'), await read(again, 'lb.e2eAfter')]).toEqual(['kept', 'kept too']);
});

it('runs two instances side by side when their ids differ', async () => {
  const [a, b] = await Promise.all([
    startHost({ ...envFor('a'), LIMBERLY_INSTANCE: 'side_a' }),
    startHost({ ...envFor('b'), LIMBERLY_INSTANCE: 'side_b' }),
  ]);
  hosts.push(a, b);
  await Promise.all([waitForPage(a.session), waitForPage(b.session)]);
  await store(a, 'lb.e2eWho', 'a');
  await store(b, 'lb.e2eWho', 'b');
  expect([await read(a, 'lb.e2eWho'), await read(b, 'lb.e2eWho')]).toEqual(['a', 'b']);
  expect([a.process.exitCode, b.process.exitCode]).toEqual([null, null]);
});

it('restarts in place as one instance with the data, leaving no zombie', async () => {
  const env = envFor('restart');
  const host = await startHost(env);
  hosts.push(host);
  await waitForPage(host.session);
  await store(host, 'lb.e2eRestart', 'survives');
  const helpersBefore = processTree(host.process.pid!).slice(1);
  expect(helpersBefore.length).toBeGreaterThan(0); // WebKit's own processes

  // The answer to this call may be lost with the page it came from; what counts is what comes back.
  await host.session
    .execute(`window.__LIMBERLY_BRIDGE__.invoke('plugin:process|restart'); return null;`)
    .catch(() => undefined);
  // The same process comes back with a new image; a new driver session finds its new page.
  const session = await host.reattach();
  await waitForPage(session);
  expect(await session.execute('return localStorage.getItem("lb.e2eRestart")')).toBe('survives');
  expect(host.process.exitCode).toBeNull();

  const tree = processTree(host.process.pid!);
  expect(tree.filter((pid) => state(pid) === 'Z').map(command)).toEqual([]);
  expect(tree.filter((pid) => command(pid) === 'limberly')).toEqual([host.process.pid]);
  for (const pid of helpersBefore) expect(state(pid), `old helper ${command(pid)}`).toBeUndefined();
  // A second start now still finds this one.
  expect((await secondStart({ ...env, LIMBERLY_INSTANCE: instanceFor(env) })).code).toBe(0);
  await eventually(async () => (await session.execute('return document.title')) === 'Limberly', 'still showing');
  await session.closeWindow();
  expect(await host.exited).toBe(0);
});

// Starts the real limberly executable with WebKit automation on, and WebKitWebDriver attached to
// it, so tests drive the actual window and web view. Needs a display (the test command runs this
// tier under xvfb-run) and a session bus.
import { type ChildProcess, spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach } from 'vitest';
import { freePort, repoRoot } from './ports';
import { WebDriverSession } from './webdriver';

export const hostBinary = process.env.LIMBERLY_BIN ?? fileURLToPath(new URL('build/host/limberly', repoRoot));

export interface RunningHost {
  process: ChildProcess;
  session: WebDriverSession;
  /** The host's standard error so far. */
  stderr(): string;
  /** A new driver session on the same host, once it accepts one (after a crash or a restart). */
  reattach(): Promise<WebDriverSession>;
  /** Resolves with the exit code once the host process has ended. */
  exited: Promise<number | null>;
  stop(): Promise<void>;
}

/**
 * The instance a test's host runs as: its own application id and data folders, named after the
 * test's data home, so hosts of different tests never meet while restarts of one test's host
 * find its data again. A test that sets LIMBERLY_INSTANCE itself (even to '') keeps its choice.
 */
export function instanceFor(env: Record<string, string>): string {
  if ('LIMBERLY_INSTANCE' in env) return env.LIMBERLY_INSTANCE!;
  return `t${createHash('sha256')
    .update(env.XDG_DATA_HOME ?? 'default')
    .digest('hex')
    .slice(0, 12)}`;
}

export async function startHost(
  env: Record<string, string>,
  binary = hostBinary,
  args: string[] = [],
): Promise<RunningHost> {
  if (!existsSync(binary)) throw new Error(`no executable at ${binary}; build it first`);
  const inspectorPort = await freePort();
  const host = spawn(binary, ['--automation', ...args], {
    env: {
      ...process.env,
      NO_AT_BRIDGE: '1',
      ...env,
      LIMBERLY_INSTANCE: instanceFor(env),
      WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}`,
    },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let errors = '';
  host.stderr?.on('data', (chunk) => (errors += String(chunk)));
  const exited = new Promise<number | null>((resolve) => host.once('exit', (code) => resolve(code)));

  // The driver keeps its one session even after the page's process died under it, so a new
  // session (after a crash or a restart) gets a new driver.
  let driver: ChildProcess | undefined;
  let base = '';
  const startDriver = async () => {
    if (driver && driver.exitCode === null && driver.signalCode === null) {
      const ended = new Promise((resolve) => driver!.once('exit', resolve));
      driver.kill('SIGTERM');
      await ended;
    }
    const driverPort = await freePort();
    driver = spawn('WebKitWebDriver', [`--port=${driverPort}`, `--target=127.0.0.1:${inspectorPort}`], {
      stdio: 'ignore',
    });
    base = `http://127.0.0.1:${driverPort}`;
  };
  const stopAll = async () => {
    if (host.exitCode === null) host.kill('SIGTERM');
    driver?.kill('SIGTERM');
    await exited;
  };

  // Both processes take a moment to listen; retry the session until it is accepted.
  const attach = async () => {
    await startDriver();
    const deadline = Date.now() + 90000;
    for (;;) {
      try {
        return await WebDriverSession.create(base);
      } catch (error) {
        if (Date.now() > deadline || host.exitCode !== null) {
          const driverState = driver?.exitCode === null ? 'running' : `ended (${driver?.exitCode ?? driver?.signalCode})`;
          throw new Error(`could not attach to the host: ${String(error)}; the driver ${driverState}\n${errors}`);
        }
        // A driver that could not listen (another program took its port first) ends at once:
        // another port, another driver.
        if (driver && driver.exitCode !== null) await startDriver();
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
    }
  };
  try {
    const session = await attach();
    return { process: host, session, stderr: () => errors, reattach: attach, exited, stop: stopAll };
  } catch (error) {
    await stopAll();
    throw error;
  }
}

/** Waits until the page's root element has content. */
export async function waitForPage(session: WebDriverSession): Promise<void> {
  await session.executeAsync(
    `const done = arguments[arguments.length - 1];
     const check = () => document.getElementById('root')?.childElementCount ? done(true) : requestAnimationFrame(check);
     check();`,
  );
}

export interface HostPerTest {
  /** The file's own home folder, removed after its tests. */
  readonly home: string;
  /** Data and cache folders inside `home`: every start of the file's host finds the same data. */
  readonly env: Record<string, string>;
  /** Starts the host; it is stopped after the test that started it. */
  start(): Promise<RunningHost>;
}

/** The usual set-up of a desktop test file: one home for the file, and the host a test starts stopped after it. */
export function hostPerTest(prefix: string): HostPerTest {
  const home = mkdtempSync(join(tmpdir(), prefix));
  const env = { XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') };
  let running: RunningHost | undefined;
  afterEach(async () => {
    await running?.stop();
    running = undefined;
  });
  afterAll(() => rmSync(home, { recursive: true, force: true }));
  return {
    home,
    env,
    start: async () => (running = await startHost(env)),
  };
}

// Starts the real limberly executable with WebKit automation on, and WebKitWebDriver attached to
// it, so tests drive the actual window and web view. Needs a display (the test command runs this
// tier under xvfb-run) and a session bus.
import { type ChildProcess, spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { freePort, repoRoot } from './ports';
import { WebDriverSession } from './webdriver';

export const hostBinary = process.env.LIMBERLY_BIN ?? fileURLToPath(new URL('build/host/limberly', repoRoot));

export interface RunningHost {
  process: ChildProcess;
  session: WebDriverSession;
  /** The host's standard error so far. */
  stderr(): string;
  /** Resolves with the exit code once the host process has ended. */
  exited: Promise<number | null>;
  stop(): Promise<void>;
}

export async function startHost(
  env: Record<string, string>,
  binary = hostBinary,
  args: string[] = [],
): Promise<RunningHost> {
  if (!existsSync(binary)) throw new Error(`no executable at ${binary}; build it first`);
  const inspectorPort = await freePort();
  const driverPort = await freePort();
  const host = spawn(binary, ['--automation', ...args], {
    env: { ...process.env, NO_AT_BRIDGE: '1', ...env, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}` },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let errors = '';
  host.stderr?.on('data', (chunk) => (errors += String(chunk)));
  const exited = new Promise<number | null>((resolve) => host.once('exit', (code) => resolve(code)));

  const driver = spawn('WebKitWebDriver', [`--port=${driverPort}`, `--target=127.0.0.1:${inspectorPort}`], {
    stdio: 'ignore',
  });
  const base = `http://127.0.0.1:${driverPort}`;
  const stopAll = async () => {
    if (host.exitCode === null) host.kill('SIGTERM');
    driver.kill('SIGTERM');
    await exited;
  };

  // Both processes take a moment to listen; retry the first session until it is accepted.
  const deadline = Date.now() + 90000;
  for (;;) {
    try {
      const session = await WebDriverSession.create(base);
      return { process: host, session, stderr: () => errors, exited, stop: stopAll };
    } catch (error) {
      if (Date.now() > deadline || host.exitCode !== null) {
        await stopAll();
        throw new Error(`could not attach to the host: ${String(error)}\n${errors}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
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

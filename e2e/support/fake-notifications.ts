// The program's own fake notification server (host/tests/fake_notification_server.cpp) on a
// private session bus: it speaks the real org.freedesktop.Notifications interface and logs
// every call it receives, and can be told to never answer (a stuck server) or to read markup.
import { type ChildProcess, spawn } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { repoRoot } from './ports';
import { emptyBusConfig, startEmptyBus } from './notification-server';

export const fakeServerBinary = fileURLToPath(new URL('build/host/fake-notification-server', repoRoot));

export interface ServerCall {
  method: string;
  app?: string;
  replaces?: number;
  summary?: string;
  body?: string;
  id?: number;
  /** For "Inhibited": the value the property took. */
  value?: boolean;
  /** When the server heard the call: wall-clock milliseconds since the epoch. */
  at: number;
}

export interface FakeServerOptions {
  hang?: boolean;
  markup?: boolean;
  /** Do Not Disturb on from the start. */
  inhibited?: boolean;
  /** Clicks each notification (its default action) as soon as it is shown. */
  click?: boolean;
}

export interface PrivateBus {
  address: string;
  /** Every call any server on this bus received, oldest first. */
  calls(): ServerCall[];
  /** Starts a server (stopping the one before); resolves once it owns the name. */
  startServer(options?: FakeServerOptions): Promise<void>;
  stopServer(): Promise<void>;
  /** Flips the server's Inhibited property (Do Not Disturb), with its PropertiesChanged signal. */
  flipInhibited(): void;
  stop(): Promise<void>;
}

export async function startPrivateBus(dir: string): Promise<PrivateBus> {
  if (!existsSync(fakeServerBinary)) throw new Error(`no executable at ${fakeServerBinary}; build the host first`);
  const config = join(dir, 'private-bus.conf');
  writeFileSync(config, emptyBusConfig);
  const bus = await startEmptyBus(config);
  const log = join(dir, `server-calls-${Date.now()}.jsonl`);
  writeFileSync(log, '');
  let server: ChildProcess | undefined;

  const stopServer = async () => {
    const running = server;
    server = undefined;
    if (!running || running.exitCode !== null) return;
    const ended = new Promise((resolve) => running.once('exit', resolve));
    running.kill('SIGTERM');
    await ended;
  };
  const startServer = async (options: FakeServerOptions = {}) => {
    await stopServer();
    const args = [`--log=${log}`];
    if (options.hang) args.push('--hang');
    if (options.markup) args.push('--markup');
    if (options.inhibited) args.push('--inhibited');
    if (options.click) args.push('--click');
    const child = spawn(fakeServerBinary, args, {
      env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: bus.address },
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    server = child;
    await new Promise<void>((resolve, reject) => {
      let text = '';
      child.stdout?.on('data', (chunk) => {
        text += String(chunk);
        if (text.includes('ready\n')) resolve();
      });
      child.once('exit', (code) => reject(new Error(`the fake notification server ended (${code})`)));
    });
  };
  return {
    address: bus.address,
    calls: () =>
      readFileSync(log, 'utf8')
        .split('\n')
        .filter(Boolean)
        .map((line) => JSON.parse(line) as ServerCall),
    startServer,
    stopServer,
    flipInhibited: () => void server?.kill('SIGUSR1'),
    stop: async () => {
      await stopServer();
      bus.stop();
    },
  };
}

/** Polls a condition that an asynchronous answer (page → host → server) will make true. */
export async function eventually<T>(check: () => T | Promise<T>, what: string, limitMs = 30000): Promise<T> {
  const deadline = Date.now() + limitMs;
  for (;;) {
    let value: T | undefined;
    try {
      value = await check();
    } catch {
      value = undefined; // e.g. a driver call while the page reloads
    }
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`never happened: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The desktop services that tell the host the user is away (host/tests/fake_away_services.cpp):
// login1 on a private system-like bus, the screen savers and GNOME's idle monitor on the given
// session bus. `send` drives them and resolves once their signals are on the bus.
import { type ChildProcess, spawn } from 'node:child_process';
import { existsSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { busConfig, startEmptyBus } from './notification-server';
import { repoRoot } from './ports';

export const fakeAwayBinary = fileURLToPath(new URL('build/host/fake-away-services', repoRoot));

export interface FakeAwayServices {
  /** The private system bus, for the host's DBUS_SYSTEM_BUS_ADDRESS. */
  systemAddress: string;
  /** One line of the fake's protocol ("lock", "idle 60000", ...); resolves with its answer. */
  send(line: string): Promise<string>;
  stop(): Promise<void>;
}

export async function startFakeAway(dir: string, sessionAddress: string, options: { mutter?: boolean } = {}): Promise<FakeAwayServices> {
  if (!existsSync(fakeAwayBinary)) throw new Error(`no executable at ${fakeAwayBinary}; build the host first`);
  const config = join(dir, 'system-bus.conf');
  writeFileSync(config, busConfig('system', 'unix:tmpdir=/tmp'));
  const system = await startEmptyBus(config);
  const child: ChildProcess = spawn(fakeAwayBinary, options.mutter === false ? ['--no-mutter'] : [], {
    env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: sessionAddress, DBUS_SYSTEM_BUS_ADDRESS: system.address },
    stdio: ['pipe', 'pipe', 'inherit'],
  });
  let output = '';
  const waiters: Array<{ line: string; resolve: (answer: string) => void }> = [];
  // The first whole line of the output that starts with `line`.
  const answer = (line: string) => output.split('\n').slice(0, -1).find((text) => text.startsWith(line));
  child.stdout?.on('data', (chunk) => {
    output += String(chunk);
    for (const waiter of [...waiters]) {
      const found = answer(waiter.line);
      if (found !== undefined) {
        waiters.splice(waiters.indexOf(waiter), 1);
        waiter.resolve(found);
      }
    }
  });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const waitFor = (line: string) =>
    new Promise<string>((resolve, reject) => {
      const found = answer(line);
      if (found !== undefined) return resolve(found);
      waiters.push({ line, resolve });
      void exited.then(() => reject(new Error(`the fake away services ended before "${line}"`)));
    });
  await waitFor('ready');
  return {
    systemAddress: system.address,
    send: async (line) => {
      // Each answer is told apart from an earlier one of the same line by what came before it.
      output = '';
      child.stdin?.write(`${line}\n`);
      return waitFor(`ok ${line}`);
    },
    stop: async () => {
      child.stdin?.end();
      if (child.exitCode === null) child.kill('SIGTERM');
      await exited;
      system.stop();
    },
  };
}

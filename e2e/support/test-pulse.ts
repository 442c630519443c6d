// A sound server of the test's own: pulseaudio with its own runtime folder and configuration,
// a null sink (speakers) and a null source (a microphone), no hardware, no autospawn, no shared
// memory; and parecord recording from that microphone as another program's call would.
import { type ChildProcess, execFile, spawn } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export interface TestPulse {
  /** The address clients are given in PULSE_SERVER. */
  server: string;
  /** Starts recording from the microphone; resolves once the server lists the stream. */
  startCall(): Promise<ChildProcess>;
  stop(): Promise<void>;
}

const ended = (child: ChildProcess) =>
  child.exitCode !== null || child.signalCode !== null
    ? Promise.resolve()
    : new Promise<void>((resolve) => child.once('exit', () => resolve()));

export async function startPulse(dir: string, busAddress: string): Promise<TestPulse> {
  mkdirSync(join(dir, 'runtime'), { recursive: true });
  const socket = join(dir, 'native');
  const config = join(dir, 'test.pa');
  writeFileSync(
    config,
    [
      `load-module module-native-protocol-unix auth-anonymous=1 socket=${socket}`,
      'load-module module-null-sink sink_name=speakers',
      'load-module module-null-source source_name=mic',
      '',
    ].join('\n'),
  );
  const clientConfig = join(dir, 'client.conf');
  writeFileSync(clientConfig, 'autospawn = no\n');
  const server = `unix:${socket}`;
  const env = {
    ...process.env,
    HOME: dir,
    XDG_RUNTIME_DIR: join(dir, 'runtime'),
    PULSE_RUNTIME_PATH: join(dir, 'runtime'),
    PULSE_CLIENTCONFIG: clientConfig,
    PULSE_SERVER: server,
    DBUS_SESSION_BUS_ADDRESS: busAddress,
  };
  let log = '';
  const daemon = spawn(
    'pulseaudio',
    ['--daemonize=no', '-n', '-F', config, '--exit-idle-time=-1', '--use-pid-file=no', '--disable-shm=yes', '--log-target=stderr'],
    { env, stdio: ['ignore', 'ignore', 'pipe'] },
  );
  daemon.stderr?.on('data', (chunk) => (log += String(chunk)));
  const pactl = (...args: string[]) =>
    new Promise<string>((resolve, reject) =>
      execFile('pactl', args, { env }, (error, stdout) => (error ? reject(error) : resolve(stdout))),
    );
  // Ready once it answers; it takes a moment to open its socket.
  const deadline = Date.now() + 30000;
  for (;;) {
    try {
      await pactl('info');
      break;
    } catch (error) {
      if (daemon.exitCode !== null || Date.now() > deadline) throw new Error(`pulseaudio did not start: ${String(error)}\n${log}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  const calls: ChildProcess[] = [];
  return {
    server,
    async startCall() {
      const call = spawn('parecord', ['--device=mic', '--raw', '/dev/null'], { env, stdio: 'ignore' });
      calls.push(call);
      const until = Date.now() + 30000;
      while (!(await pactl('list', 'short', 'source-outputs')).trim()) {
        if (call.exitCode !== null || Date.now() > until) throw new Error('parecord never started recording');
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      return call;
    },
    async stop() {
      for (const call of calls) call.kill('SIGTERM');
      await Promise.all(calls.map(ended));
      daemon.kill('SIGTERM');
      await ended(daemon);
    },
  };
}

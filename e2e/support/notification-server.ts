// The real notification server for desktop tests: dunst on the test's own session bus.
import { type ChildProcess, execFileSync, spawn } from 'node:child_process';

export interface DunstSummary {
  summary: string;
  body: string;
  appname: string;
}

export async function startDunst(): Promise<ChildProcess> {
  const dunst = spawn('dunst', [], { stdio: 'ignore' });
  // Wait until it owns the name, or fail with the reason.
  execFileSync('gdbus', ['wait', '--session', '--timeout', '30', 'org.freedesktop.Notifications']);
  return dunst;
}

export function displayedCount(): number {
  return Number(execFileSync('dunstctl', ['count', 'displayed'], { encoding: 'utf8' }).trim());
}

/** Notifications dunst has closed, newest first. */
export function history(): DunstSummary[] {
  const raw = JSON.parse(execFileSync('dunstctl', ['history'], { encoding: 'utf8' })) as {
    data: Array<Array<Record<string, { data: unknown }>>>;
  };
  return (raw.data[0] ?? []).map((n) => ({
    summary: String(n.summary?.data ?? ''),
    body: String(n.body?.data ?? ''),
    appname: String(n.appname?.data ?? ''),
  }));
}

/** A private session bus with no service directories: nothing can be activated on it. */
export async function startEmptyBus(configPath: string): Promise<{ address: string; stop(): void }> {
  const daemon = spawn('dbus-daemon', [`--config-file=${configPath}`, '--print-address=1', '--nofork'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const address = await new Promise<string>((resolve, reject) => {
    let text = '';
    daemon.stdout?.on('data', (chunk) => {
      text += String(chunk);
      if (text.includes('\n')) resolve(text.split('\n')[0]!.trim());
    });
    daemon.once('exit', (code) => reject(new Error(`dbus-daemon ended (${code})`)));
  });
  return { address, stop: () => daemon.kill('SIGTERM') };
}

/**
 * A private bus's configuration: anyone may own any name and read what crosses it; with
 * `services`, names start on demand from the standard session directories, as in a login.
 */
export function busConfig(type: 'session' | 'system', listen: string, services = false): string {
  return `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>${type}</type>
  <listen>${listen}</listen>
  <auth>EXTERNAL</auth>${services ? '\n  <standard_session_servicedirs/>' : ''}
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`;
}

export const emptyBusConfig = busConfig('session', 'unix:tmpdir=/tmp');

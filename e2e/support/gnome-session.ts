// A real GNOME session of Debian's own parts for one test file: GNOME Shell as a headless Wayland
// compositor with one virtual monitor, GNOME's session manager (which holds the inhibitors
// programs take), the settings daemon's screensaver proxy, a private session bus on which the
// shell's own services (its notification service, dconf) start as they do at a login, a private
// empty system bus (the shell ends without one), and a PulseAudio with null devices. Nothing of it
// touches the display or the buses the tier runs under.
//
// The helpers see and drive it as a user and the desktop's own programs do: the windows and the
// focus from the shell's Introspect interface, screenshots from its Screenshot interface, pointer
// and keys through Mutter's remote desktop, settings through gsettings on the session's dconf.
// What the shell has no interface for (its message list, the banner on screen, the stacking
// order) a small extension inside the shell reads (gnome-probe@limberly.tests).
import { type ChildProcess, execFile, spawn } from 'node:child_process';
import { cpSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { requireTools } from './needed-tools';
import { busConfig } from './notification-server';
import { startPulse, type TestPulse } from './test-pulse';

const here = (file: string) => fileURLToPath(new URL(file, import.meta.url));
const PROBE_UUID = 'gnome-probe@limberly.tests';
const GNOME_SESSION = '/usr/libexec/gnome-session-binary';
const SCREENSAVER_PROXY = '/usr/libexec/gsd-screensaver-proxy';

/** Each tool the session and its helpers run, with the Debian package that has it. */
const TOOLS: Record<string, string> = {
  'gnome-shell': 'gnome-shell',
  gjs: 'gjs',
  [GNOME_SESSION]: 'gnome-session-bin',
  [SCREENSAVER_PROXY]: 'gnome-settings-daemon',
  'dbus-daemon': 'dbus-daemon',
  'dbus-monitor': 'dbus-bin',
  gdbus: 'libglib2.0-bin',
  gsettings: 'libglib2.0-bin',
  pulseaudio: 'pulseaudio',
  pactl: 'pulseaudio-utils',
  parecord: 'pulseaudio-utils',
};

export interface ShellWindow {
  id: string;
  appId: string | null;
  title: string | null;
  wmClass: string | null;
  hasFocus: boolean;
  hidden: boolean;
  width: number;
  height: number;
}

/** A notification as the shell's message list holds it. */
export interface ShellNotification {
  source: string | null;
  title: string | null;
  body: string | null;
  urgency: number;
  resident: boolean;
  actions: string[];
}

/** The banner on screen, in the monitor's pixels. */
export interface ShellBanner {
  title: string | null;
  body: string | null;
  x: number;
  y: number;
  width: number;
  height: number;
  settled: boolean;
}

/** A window of the shell's stacking order (bottom first), as Mutter holds it. */
export interface StackedWindow {
  id: string;
  title: string | null;
  wmClass: string | null;
  minimized: boolean;
  focus: boolean;
  demandsAttention: boolean;
  fullscreen: boolean;
}

/** A message of the notifications interface as it crossed the session bus (dbus-monitor's reading). */
export interface BusMessage {
  kind: 'method call' | 'signal' | 'method return' | 'error';
  sender: string;
  destination: string;
  member: string;
  /** The top-level plain values (strings, numbers, booleans), in order. */
  values: Array<string | number | boolean>;
  /** The strings of the top-level arrays of strings (Notify's actions), in order. */
  strings: string[];
}

/** How a program keeps the screen awake: GTK's call (org.gnome.SessionManager) or org.freedesktop.ScreenSaver. */
export type IdleInhibitor = 'gtk' | 'screensaver';

/** Another program's window (e2e/support/gnome-window.js). */
export interface OtherWindow {
  process: ChildProcess;
  /** Resolves once it said the line (ready, inhibited, focused). */
  said(line: string): Promise<void>;
  /** Every line it said so far. */
  lines(): string[];
  close(): Promise<void>;
}

export interface GnomeSession {
  dir: string;
  /** Milliseconds from the first process started to a shell with its probe answering. */
  startupMs: number;
  busAddress: string;
  /** The virtual monitor's size. */
  screen: { width: number; height: number };
  pulse: TestPulse;
  /** What a program started in this session has in its environment (a Wayland client). */
  env: Record<string, string>;
  windows(): Promise<ShellWindow[]>;
  screenshot(file: string): Promise<void>;
  /** One left click at a point of the monitor, through the remote-desktop pointer. */
  click(x: number, y: number): Promise<void>;
  movePointer(x: number, y: number): Promise<void>;
  messageList(): Promise<ShellNotification[]>;
  /** Dismisses every notification, as the message list's Clear button does. */
  clearMessageList(): Promise<void>;
  banner(): Promise<ShellBanner | null>;
  stacking(): Promise<StackedWindow[]>;
  /** Starts a program the way the shell's launcher does, with an activation token; resolves at its end. */
  launch(argv: string[], env: Record<string, string>): Promise<{ token: string; status: number }>;
  /** Names on the session bus. */
  busNames(): Promise<string[]>;
  /** Notification messages seen on the bus so far. */
  notificationTraffic(): BusMessage[];
  /** Playback streams (tones, media) the sound server has opened so far, and how many are open now. */
  playbackStreams(): { opened: number; open: number };
  /** The playback streams the sound server lists right now (its own answer, not its events). */
  playingNow(): Promise<string[]>;
  gsettings(...args: string[]): Promise<string>;
  /** Another program's window; `inhibitIdle` says through which interface it keeps the screen awake. */
  openWindow(options: { title: string; fullscreen?: boolean; inhibitIdle?: IdleInhibitor }): Promise<OtherWindow>;
  stop(): Promise<void>;
}

/** Polls a condition until it holds; fails with what never happened. */
export async function until<T>(check: () => T | Promise<T>, what: string, limitMs = 30000): Promise<NonNullable<T>> {
  const deadline = Date.now() + limitMs;
  for (;;) {
    const value = await check();
    if (value) return value as NonNullable<T>;
    if (Date.now() > deadline) throw new Error(`never happened: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

/** Reads dbus-monitor's text: each message's header and its top-level values. */
export function parseMonitor(text: string): BusMessage[] {
  const messages: BusMessage[] = [];
  for (const block of text.split(/\n(?=(?:method call|signal|method return|error) time=)/)) {
    const lines = block.split('\n');
    const head = /^(method call|signal|method return|error) time=\S+ sender=(\S+) -> destination=(\(null destination\)|\S+)/.exec(lines[0] ?? '');
    if (!head) continue;
    const member = /member=(\S+)/.exec(lines[0]!)?.[1] ?? '';
    const values: Array<string | number | boolean> = [];
    const strings: string[] = [];
    let depth = 0;
    for (const line of lines.slice(1)) {
      const indent = line.length - line.trimStart().length;
      const item = line.trim();
      if (indent === 3) {
        if (item === 'array [') depth = 1;
        const value = /^(string|u?int\d+|byte|boolean|double) (.*)$/.exec(item);
        if (value) {
          const [, type, raw] = value;
          if (type === 'string') values.push(/^"(.*)"$/s.exec(raw!)?.[1] ?? raw!);
          else if (type === 'boolean') values.push(raw === 'true');
          else values.push(Number(raw));
        }
      } else if (indent === 6 && depth === 1) {
        const value = /^string "(.*)"$/s.exec(item);
        if (value) strings.push(value[1]!);
      }
      if (indent === 3 && item === ']') depth = 0;
    }
    messages.push({ kind: head[1] as BusMessage['kind'], sender: head[2]!, destination: head[3]!, member, values, strings });
  }
  return messages;
}

const processesMarked = (marker: string): number[] => {
  const pids: number[] = [];
  for (const entry of readdirSync('/proc')) {
    const pid = Number(entry);
    if (!Number.isInteger(pid) || pid === process.pid) continue;
    try {
      if (readFileSync(`/proc/${pid}/environ`, 'latin1').split('\0').includes(marker)) {
        // A zombie has ended; its parent reaps it.
        const stat = readFileSync(`/proc/${pid}/stat`, 'latin1');
        if (stat.slice(stat.lastIndexOf(')') + 2)[0] !== 'Z') pids.push(pid);
      }
    } catch {
      // gone meanwhile, or not ours to read
    }
  }
  return pids;
};

export async function startGnomeSession(dir: string, screen = { width: 1280, height: 800 }): Promise<GnomeSession> {
  requireTools('the GNOME session', TOOLS, '; scripts/setup.sh installs them');
  const started = Date.now();
  const home = join(dir, 'home');
  const runtime = join(dir, 'runtime');
  const data = join(home, '.local', 'share');
  const sessionData = join(dir, 'session-data');
  for (const sub of [home, runtime, data, join(home, '.config'), join(home, '.cache'), join(sessionData, 'gnome-session', 'sessions'), join(dir, 'autostart')]) {
    mkdirSync(sub, { recursive: true, mode: 0o700 });
  }
  // Every process of this session carries the mark, so none can outlive it unseen (services the
  // bus starts on demand and what they start included).
  const marker = `LIMBERLY_GNOME_SESSION=${dir}`;

  const base: NodeJS.ProcessEnv = { ...process.env };
  for (const name of ['DISPLAY', 'WAYLAND_DISPLAY', 'XAUTHORITY', 'SESSION_MANAGER', 'DBUS_SESSION_BUS_ADDRESS', 'DBUS_SYSTEM_BUS_ADDRESS', 'GSETTINGS_BACKEND', 'LD_PRELOAD']) {
    delete base[name];
  }
  const systemSocket = join(dir, 'system-bus');
  const sessionSocket = join(dir, 'session-bus');
  const busAddress = `unix:path=${sessionSocket}`;
  const sessionEnv: NodeJS.ProcessEnv = {
    ...base,
    LIMBERLY_GNOME_SESSION: dir,
    HOME: home,
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_DATA_HOME: data,
    XDG_RUNTIME_DIR: runtime,
    XDG_DATA_DIRS: `${sessionData}:/usr/local/share:/usr/share`,
    XDG_SESSION_TYPE: 'wayland',
    XDG_CURRENT_DESKTOP: 'GNOME',
    XDG_SESSION_DESKTOP: 'gnome',
    DESKTOP_SESSION: 'gnome',
    DBUS_SESSION_BUS_ADDRESS: busAddress,
    DBUS_SYSTEM_BUS_ADDRESS: `unix:path=${systemSocket}`,
    NO_AT_BRIDGE: '1',
  };

  interface Child {
    name: string;
    process: ChildProcess;
    log(): string;
  }
  const children: Child[] = [];
  const launch = (name: string, command: string, args: string[], env: NodeJS.ProcessEnv = sessionEnv, stdin = false): Child => {
    const child = spawn(command, args, { env, stdio: [stdin ? 'pipe' : 'ignore', 'pipe', 'pipe'], detached: true });
    let log = '';
    const keep = (chunk: Buffer) => {
      log = (log + String(chunk)).slice(-30000);
    };
    // Both streams are read (and their ends kept) so no child ever blocks on a full pipe.
    child.stdout?.on('data', keep);
    child.stderr?.on('data', keep);
    const entry = { name, process: child, log: () => log };
    children.push(entry);
    return entry;
  };
  const alive = (child: Child, what: string) => {
    if (child.process.exitCode !== null || child.process.signalCode !== null) {
      throw new Error(`${child.name} ended while ${what}:\n${child.log()}`);
    }
  };
  const run = (tool: string, args: string[], env: NodeJS.ProcessEnv = sessionEnv) =>
    new Promise<string>((resolve, reject) =>
      execFile(tool, args, { env, encoding: 'utf8', maxBuffer: 64 << 20 }, (error, stdout, stderr) =>
        error ? reject(new Error(`${tool} ${args.join(' ')}: ${error.message}\n${stderr}`)) : resolve(stdout),
      ),
    );
  let pulse: TestPulse | undefined;
  const stop = async () => {
    for (const child of children) {
      if (child.process.stdin && !child.process.stdin.destroyed) child.process.stdin.end();
    }
    await pulse?.stop();
    const signal = (pids: number[], name: NodeJS.Signals) => {
      for (const pid of pids) {
        try {
          process.kill(pid, name);
        } catch {
          // ended meanwhile
        }
      }
    };
    // The shell first, then the session manager (which would call a lost bus a failed
    // session), so nothing sees the ground vanish under it; then the rest.
    for (const name of ['gnome-shell', 'gnome-session']) {
      const child = children.find((candidate) => candidate.name === name);
      if (child && child.process.exitCode === null && child.process.signalCode === null) {
        const ended = new Promise((resolve) => child.process.once('exit', resolve));
        child.process.kill('SIGTERM');
        await ended;
      }
    }
    signal(processesMarked(marker), 'SIGTERM');
    try {
      await until(() => processesMarked(marker).length === 0, 'every process of the GNOME session ends', 15000);
    } catch (error) {
      const left = processesMarked(marker);
      const names = left.map((pid) => readFileSync(`/proc/${pid}/cmdline`, 'latin1').replace(/\0/g, ' ').trim());
      signal(left, 'SIGKILL');
      throw new Error(`${String(error)}: ${names.join('; ')}`);
    }
  };

  try {
    writeFileSync(join(dir, 'system-bus.conf'), busConfig('system', `unix:path=${systemSocket}`));
    // The session bus of a login: services start on demand (the shell's notification service, dconf).
    writeFileSync(join(dir, 'session-bus.conf'), busConfig('session', `unix:path=${sessionSocket}`, true));
    const buses = [
      launch('system bus', 'dbus-daemon', [`--config-file=${join(dir, 'system-bus.conf')}`, '--nofork', '--print-address=1']),
      launch('session bus', 'dbus-daemon', [`--config-file=${join(dir, 'session-bus.conf')}`, '--nofork', '--print-address=1']),
    ];
    // Each bus prints its address once it accepts connections.
    await Promise.all(
      buses.map(
        (bus) =>
          new Promise<void>((resolve, reject) => {
            bus.process.stdout?.once('data', () => resolve());
            bus.process.once('exit', () => reject(new Error(`${bus.name} ended:\n${bus.log()}`)));
          }),
      ),
    );

    // What crosses the notifications interface, recorded before anything can send.
    const monitor = launch('dbus-monitor', 'dbus-monitor', ['--address', busAddress, "interface='org.freedesktop.Notifications'"]);
    let monitored = '';
    monitor.process.stdout?.on('data', (chunk) => (monitored += String(chunk)));
    await until(() => monitored.includes('member=NameLost'), 'dbus-monitor becomes a monitor');

    pulse = await startPulse(join(dir, 'pulse'), busAddress);
    sessionEnv.PULSE_SERVER = pulse.server;
    // Every stream that plays, as the sound server announces it.
    const sounds = launch('pactl subscribe', 'pactl', ['subscribe']);
    let soundEvents = '';
    sounds.process.stdout?.on('data', (chunk) => (soundEvents += String(chunk)));

    // The probe, installed for this session's user and switched on before the shell reads its
    // settings; animations off, so banners and windows are where they end up at once.
    cpSync(here(`./${PROBE_UUID}`), join(data, 'gnome-shell', 'extensions', PROBE_UUID), { recursive: true });
    await run('gsettings', ['set', 'org.gnome.shell', 'enabled-extensions', `['${PROBE_UUID}']`]);
    await run('gsettings', ['set', 'org.gnome.desktop.interface', 'enable-animations', 'false']);
    // Not the user's first login: the one-time "Screen Lock disabled" notice was shown before.
    mkdirSync(join(data, 'gnome-shell'), { recursive: true });
    writeFileSync(join(data, 'gnome-shell', 'lock-warning-shown'), '');

    // GNOME's session manager, as at a login but with no programs of its own to start: it
    // answers org.gnome.SessionManager, where programs take and list their inhibitors.
    writeFileSync(join(sessionData, 'gnome-session', 'sessions', 'limberly-tests.session'), '[GNOME Session]\nName=Tests\nRequiredComponents=\n');
    const sessionManager = launch('gnome-session', GNOME_SESSION, [
      '--builtin',
      '--disable-acceleration-check',
      '--session=limberly-tests',
      `--autostart=${join(dir, 'autostart')}`,
    ]);
    await run('gdbus', ['wait', '--session', '--timeout', '60', 'org.gnome.SessionManager']).catch((error: unknown) => {
      throw new Error(`org.gnome.SessionManager never appeared (${String(error)}):\n${sessionManager.log()}`);
    });
    // The settings daemon's part a GNOME login starts for the freedesktop screensaver interface.
    const proxy = launch('gsd-screensaver-proxy', SCREENSAVER_PROXY, []);
    await run('gdbus', ['wait', '--session', '--timeout', '60', 'org.freedesktop.ScreenSaver']).catch((error: unknown) => {
      throw new Error(`org.freedesktop.ScreenSaver never appeared (${String(error)}):\n${proxy.log()}`);
    });

    const shell = launch('gnome-shell', 'gnome-shell', [
      '--headless',
      '--wayland',
      '--no-x11',
      '--virtual-monitor',
      `${screen.width}x${screen.height}`,
    ]);
    const driver = launch('gnome-driver', 'gjs', [here('./gnome-driver.js')], sessionEnv, true);
    // The driver's answers, one JSON line each.
    const waiting = new Map<number, { resolve(value: unknown): void; reject(error: Error): void }>();
    let nextId = 1;
    let buffered = '';
    let driverReady: () => void;
    const ready = new Promise<void>((resolve) => (driverReady = resolve));
    driver.process.stdout?.on('data', (chunk) => {
      buffered += String(chunk);
      let at: number;
      while ((at = buffered.indexOf('\n')) >= 0) {
        const line = buffered.slice(0, at);
        buffered = buffered.slice(at + 1);
        let reply: { id: number; ok: boolean; value?: unknown; error?: string };
        try {
          reply = JSON.parse(line);
        } catch {
          continue; // the driver's own chatter
        }
        if (reply.id === 0) {
          if (reply.ok) driverReady!();
          continue;
        }
        const pending = waiting.get(reply.id);
        waiting.delete(reply.id);
        if (reply.ok) pending?.resolve(reply.value);
        else pending?.reject(new Error(reply.error));
      }
    });
    driver.process.once('exit', () => {
      for (const pending of waiting.values()) pending.reject(new Error(`the driver ended:\n${driver.log()}`));
      waiting.clear();
    });
    const ask = <T>(op: string, args: Record<string, unknown> = {}): Promise<T> => {
      alive(driver, `asked to ${op}`);
      const id = nextId++;
      return new Promise<T>((resolve, reject) => {
        waiting.set(id, { resolve: resolve as (value: unknown) => void, reject });
        driver.process.stdin!.write(`${JSON.stringify({ id, op, ...args })}\n`);
      });
    };
    await Promise.race([
      ready,
      new Promise((_, reject) => driver.process.once('exit', () => reject(new Error(`the driver ended:\n${driver.log()}`)))),
    ]);
    // Up once the probe answers from a shell that has finished starting.
    await until(() => {
      alive(shell, 'starting');
      return ask<{ startingUp: boolean }>('shellState').then((state) => !state.startingUp, () => false);
    }, 'GNOME Shell has started with the probe', 60000).catch((error: unknown) => {
      throw new Error(`${String(error)}\n${shell.log()}`);
    });
    // A login shows the overview first; the user leaves it to reach the windows.
    await ask('hideOverview');
    await until(async () => !(await ask<{ overview: boolean }>('shellState')).overview, 'the overview is closed');
    // A session run as root greets with a warning; the tests start from a clear message list and
    // no banner on screen.
    await ask('clearMessageList');
    await until(async () => (await ask('banner')) === null, 'no banner is on screen');
    const startupMs = Date.now() - started;

    const env: Record<string, string> = {
      LIMBERLY_GNOME_SESSION: dir,
      WAYLAND_DISPLAY: 'wayland-0',
      GDK_BACKEND: 'wayland',
      // Empty: nothing falls back to the tier's own X server.
      DISPLAY: '',
      XDG_RUNTIME_DIR: runtime,
      XDG_CONFIG_HOME: sessionEnv.XDG_CONFIG_HOME!,
      XDG_SESSION_TYPE: 'wayland',
      XDG_CURRENT_DESKTOP: 'GNOME',
      XDG_SESSION_DESKTOP: 'gnome',
      DESKTOP_SESSION: 'gnome',
      DBUS_SESSION_BUS_ADDRESS: busAddress,
      DBUS_SYSTEM_BUS_ADDRESS: sessionEnv.DBUS_SYSTEM_BUS_ADDRESS!,
      PULSE_SERVER: pulse.server,
    };

    return {
      dir,
      startupMs,
      busAddress,
      screen,
      pulse,
      env,
      windows: () => ask('windows'),
      screenshot: async (file) => {
        await ask('screenshot', { file });
      },
      click: async (x, y) => {
        await ask('click', { x: Math.round(x), y: Math.round(y) });
      },
      movePointer: async (x, y) => {
        await ask('move', { x: Math.round(x), y: Math.round(y) });
      },
      messageList: () => ask('messageList'),
      clearMessageList: async () => {
        await ask('clearMessageList');
      },
      banner: () => ask('banner'),
      stacking: () => ask('stacking'),
      launch: (argv, extra) => ask('launch', { argv, env: Object.entries(extra).map(([key, value]) => `${key}=${value}`) }),
      busNames: () => ask('names'),
      notificationTraffic: () => parseMonitor(monitored),
      playingNow: async () => (await run('pactl', ['list', 'short', 'sink-inputs'])).split('\n').filter(Boolean),
      playbackStreams: () => {
        const count = (event: string) => soundEvents.split('\n').filter((line) => line.startsWith(`Event '${event}' on sink-input #`)).length;
        return { opened: count('new'), open: count('new') - count('remove') };
      },
      gsettings: (...args) => run('gsettings', args),
      openWindow: async ({ title, fullscreen, inhibitIdle }) => {
        const args = [here('./gnome-window.js'), `--title=${title}`];
        if (fullscreen) args.push('--fullscreen');
        if (inhibitIdle) args.push(inhibitIdle === 'gtk' ? '--inhibit-idle' : `--inhibit-idle=${inhibitIdle}`);
        const child = spawn('gjs', args, { env: { ...sessionEnv, ...env }, stdio: ['pipe', 'pipe', 'pipe'] });
        let said = '';
        let log = '';
        child.stdout?.on('data', (chunk) => (said += String(chunk)));
        child.stderr?.on('data', (chunk) => (log += String(chunk)));
        const ended = new Promise<void>((resolve) => child.once('exit', () => resolve()));
        const window: OtherWindow = {
          process: child,
          said: (line) =>
            until(() => {
              if (child.exitCode !== null) throw new Error(`the window "${title}" ended:\n${log}`);
              return said.split('\n').includes(line);
            }, `the window "${title}" says ${line}`).then(() => undefined),
          lines: () => said.split('\n').filter(Boolean),
          close: async () => {
            child.stdin?.end();
            await ended;
          },
        };
        return window;
      },
      stop,
    };
  } catch (error) {
    await stop().catch(() => undefined);
    throw error;
  }
}

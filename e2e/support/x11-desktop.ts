// A real X11 desktop of Debian's own parts for one test file: an Xvfb of its own, a private
// session bus, xfconfd, xfwm4 (compositing off), xfce4-panel with one panel holding the status
// tray (which shows StatusNotifierItem icons), a notification daemon (xfce4-notifyd or dunst) and
// a PulseAudio with null devices. Nothing of it touches the display or bus the tier runs under.
// The helpers drive it as a user does: through the X server (xdotool, wmctrl, screenshots) and the
// desktop's own command-line tools.
import { type ChildProcess, execFile, spawn } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { requireTools } from './needed-tools';
import { emptyBusConfig } from './notification-server';
import { startPulse, type TestPulse } from './test-pulse';

const XFCONFD = '/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd';
const XFCE4_NOTIFYD = '/usr/lib/x86_64-linux-gnu/xfce4/notifyd/xfce4-notifyd';

export type NotificationDaemon = 'xfce4-notifyd' | 'dunst';

/** Each tool the desktop and its helpers run, with the Debian package that has it. */
const TOOLS: Record<string, string> = {
  Xvfb: 'xvfb',
  'dbus-daemon': 'dbus-daemon',
  'dbus-monitor': 'dbus-bin',
  gdbus: 'libglib2.0-bin',
  [XFCONFD]: 'xfconf',
  'xfconf-query': 'xfconf',
  xfwm4: 'xfwm4',
  'xfce4-panel': 'xfce4-panel',
  xdotool: 'xdotool',
  wmctrl: 'wmctrl',
  xwininfo: 'x11-utils',
  xprop: 'x11-utils',
  import: 'imagemagick',
  pulseaudio: 'pulseaudio',
  pactl: 'pulseaudio-utils',
};
const DAEMON_TOOLS: Record<NotificationDaemon, Record<string, string>> = {
  'xfce4-notifyd': { [XFCE4_NOTIFYD]: 'xfce4-notifyd' },
  dunst: { dunst: 'dunst', dunstctl: 'dunst' },
};

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** Pixels as the X server holds them: 8-bit RGB, row by row. */
export interface Capture {
  width: number;
  height: number;
  rgb: Buffer;
}

/** A Notify call as it crossed the bus (the monitor's reading of it). */
export interface NotifyCall {
  sender: string;
  app: string;
  replaces: number;
  summary: string;
  body: string;
  /** Pairs of action key and label, flattened as on the bus. */
  actions: string[];
  urgency?: number;
  timeout: number;
}

/** What the window manager shows of a top-level window. */
export type WindowState = 'shown' | 'minimized' | 'hidden' | 'gone';

export interface X11Desktop {
  readonly display: string;
  readonly busAddress: string;
  readonly daemon: NotificationDaemon;
  /** What a program started on this desktop needs in its environment. */
  readonly env: Record<string, string>;
  readonly pulse: TestPulse;
  /** Runs a tool on this display and bus; its standard output. */
  run(tool: string, args: string[]): Promise<string>;

  /** Every Notify call on the bus so far, oldest first, from any program. */
  notifyCalls(): NotifyCall[];
  /** The notification popups on screen now (their windows), oldest first. */
  popups(): Promise<number[]>;
  geometry(window: number): Promise<Rect>;
  /**
   * The labelled buttons drawn in a popup, found by their outlines: rows of one border colour
   * that match up above and below. xfce4-notifyd draws a button only for an action with a label.
   */
  popupButtons(popup: number): Promise<Rect[]>;
  /** Clicks a window at its middle (1 left, 2 middle, 3 right). */
  clickWindow(window: number, button: 1 | 2 | 3): Promise<void>;
  /** Clicks at a point of the screen. */
  click(x: number, y: number, button: 1 | 2 | 3): Promise<void>;
  /** Moves the pointer out of the way: into the bottom left corner, over nothing of interest. */
  parkPointer(): Promise<void>;
  /** Sends a notification as another program would; its id. */
  notify(app: string, summary: string, timeoutMs?: number): Promise<number>;

  /** The status tray's area in the panel (the plugin's window). */
  trayArea(): Promise<Rect>;
  /** The bus names of the items the panel's tray shows. */
  trayItems(): Promise<string[]>;
  /** A property of the first tray item as gdbus prints it (what the panel reads to draw it). */
  trayItemProperty(name: string): Promise<string>;
  /** Clicks the first tray icon: 1 activates it, 3 opens its menu. */
  clickTray(button: 1 | 3): Promise<void>;
  /** Opens the tray icon's menu and picks an item by its place: 0 is the first, -1 the last. */
  chooseFromTrayMenu(place: number): Promise<void>;

  grab(rect: Rect): Promise<Capture>;
  /** Saves a region as PNG, for looking at. */
  savePng(rect: Rect, file: string): Promise<void>;

  /** The managed top-level window of a process (listed while shown or minimized). */
  windowOf(pid: number): Promise<number | undefined>;
  windowState(window: number): Promise<WindowState>;
  activeWindow(): Promise<number | undefined>;
  /** Asks the window manager to close a window, as its title bar's close button does. */
  closeWindow(window: number): Promise<void>;
  minimize(window: number): Promise<void>;

  /** The daemon's Do Not Disturb: xfce4-notifyd's xfconf property, or dunst paused. */
  setDoNotDisturb(on: boolean): Promise<void>;
  /** Closes every notification: the daemon starts afresh (a fresh xfce4-notifyd, or dunst's close-all). */
  clearNotifications(): Promise<void>;
  stop(): Promise<void>;
}

export interface X11DesktopOptions {
  daemon: NotificationDaemon;
  /** dunst's configuration file's text; empty, dunst runs on its defaults. */
  dunstConfig?: string;
  /** The screen's size. */
  screen?: { width: number; height: number };
}

const PANEL_CONFIG = `<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="icon-size" type="uint" value="24"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
`;

// Children of every desktop still running when the test process ends some other way than by
// stop(): each leads its own process group, so its helpers (the panel's plugin wrappers) go too.
const leaders = new Set<number>();
process.once('exit', () => {
  for (const pid of leaders) {
    try {
      process.kill(-pid, 'SIGKILL');
    } catch {
      // already gone
    }
  }
});

interface Child {
  name: string;
  process: ChildProcess;
  log(): string;
  ended: Promise<void>;
}

const sleepMs = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** Polls until `check` gives a value, or fails naming what never happened. */
async function until<T>(check: () => Promise<T | undefined | false>, what: string, limitMs = 30000): Promise<T> {
  const deadline = Date.now() + limitMs;
  for (;;) {
    let value: T | undefined | false;
    try {
      value = await check();
    } catch {
      value = undefined;
    }
    if (value !== undefined && value !== false) return value;
    if (Date.now() > deadline) throw new Error(`never happened: ${what}`);
    await sleepMs(100);
  }
}

/** Reads dbus-monitor's text for the Notify calls in it. */
function parseNotifyCalls(text: string): NotifyCall[] {
  const calls: NotifyCall[] = [];
  const messages = text.split(/\n(?=\S)/);
  for (const message of messages) {
    const lines = message.split('\n');
    const head = lines[0] ?? '';
    if (!head.startsWith('method call') || !/member=Notify$/.test(head)) continue;
    const sender = /sender=(\S+)/.exec(head)?.[1] ?? '';
    const top: string[] = [];
    const actions: string[] = [];
    let urgency: number | undefined;
    let inArray = 0;
    for (let i = 1; i < lines.length; i++) {
      const line = lines[i]!;
      if (/^ {3}\S/.test(line)) {
        top.push(line.trim());
        if (line.trim() === 'array [') inArray++;
        continue;
      }
      const nested = /^ {6}string "(.*)"$/.exec(line);
      if (inArray === 1 && nested) actions.push(nested[1]!);
      if (/string "urgency"/.test(line)) {
        const value = /byte (\d+)/.exec(lines[i + 1] ?? '');
        if (value) urgency = Number(value[1]);
      }
    }
    const strings = top.filter((l) => l.startsWith('string ')).map((l) => /^string "(.*)"$/.exec(l)?.[1] ?? '');
    const numbers = top.filter((l) => /^(u?int32) /.test(l)).map((l) => Number(l.split(' ')[1]));
    calls.push({
      sender,
      app: strings[0] ?? '',
      replaces: numbers[0] ?? 0,
      summary: strings[2] ?? '',
      body: strings[3] ?? '',
      actions,
      urgency,
      timeout: numbers[numbers.length - 1] ?? 0,
    });
  }
  return calls;
}

/**
 * The outlines of buttons in a capture: a button is drawn as a box whose top and bottom edges
 * are rows of one colour, clearly apart from the popup's background, at least 30 pixels long and
 * lined up with each other.
 */
function findButtons(capture: Capture): Rect[] {
  const { width, height, rgb } = capture;
  const at = (x: number, y: number) => {
    const i = (y * width + x) * 3;
    return [rgb[i]!, rgb[i + 1]!, rgb[i + 2]!] as const;
  };
  const distance = (a: readonly number[], b: readonly number[]) => Math.max(...a.map((v, i) => Math.abs(v - b[i]!)));
  // The background: the commonest colour.
  const counts = new Map<number, number>();
  for (let i = 0; i < rgb.length; i += 3) {
    const key = (rgb[i]! << 16) | (rgb[i + 1]! << 8) | rgb[i + 2]!;
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  const bgKey = [...counts.entries()].sort((a, b) => b[1] - a[1])[0]![0];
  const background = [(bgKey >> 16) & 255, (bgKey >> 8) & 255, bgKey & 255];
  // Horizontal edges, away from the popup's own frame.
  const edges: Array<{ y: number; x0: number; x1: number }> = [];
  for (let y = 4; y < height - 4; y++) {
    let x = 4;
    while (x < width - 4) {
      const start = at(x, y);
      if (distance(start, background) <= 40) {
        x++;
        continue;
      }
      let end = x;
      while (end + 1 < width - 4 && distance(at(end + 1, y), start) <= 16) end++;
      if (end - x + 1 >= 30) edges.push({ y, x0: x, x1: end });
      x = end + 1;
    }
  }
  const buttons: Rect[] = [];
  const used = new Set<number>();
  for (let i = 0; i < edges.length; i++) {
    if (used.has(i)) continue;
    const top = edges[i]!;
    for (let j = i + 1; j < edges.length; j++) {
      const bottom = edges[j]!;
      const gap = bottom.y - top.y;
      if (gap < 12 || gap > 80 || used.has(j)) continue;
      if (Math.abs(bottom.x0 - top.x0) <= 3 && Math.abs(bottom.x1 - top.x1) <= 3) {
        used.add(i);
        used.add(j);
        buttons.push({ x: top.x0, y: top.y, width: top.x1 - top.x0 + 1, height: gap + 1 });
        break;
      }
    }
  }
  return buttons;
}

export async function startX11Desktop(dir: string, options: X11DesktopOptions): Promise<X11Desktop> {
  const needed = { ...TOOLS, ...DAEMON_TOOLS[options.daemon] };
  requireTools('the X11 desktop', needed);
  const screen = options.screen ?? { width: 1600, height: 1000 };
  for (const sub of ['config', 'cache', 'data', 'runtime']) mkdirSync(join(dir, sub), { recursive: true, mode: 0o700 });
  const channels = join(dir, 'config', 'xfce4', 'xfconf', 'xfce-perchannel-xml');
  mkdirSync(channels, { recursive: true });
  // A panel already configured: the first start's "default or empty panel?" question never comes.
  writeFileSync(join(channels, 'xfce4-panel.xml'), PANEL_CONFIG);

  const children: Child[] = [];
  const launch = (name: string, command: string, args: string[], env: NodeJS.ProcessEnv, extraFd = false): Child => {
    const child = spawn(command, args, {
      env,
      stdio: extraFd ? ['ignore', 'pipe', 'pipe', 'pipe'] : ['ignore', 'pipe', 'pipe'],
      detached: true,
    });
    leaders.add(child.pid!);
    let log = '';
    const keep = (chunk: Buffer) => {
      log = (log + String(chunk)).slice(-20000);
    };
    child.stderr?.on('data', keep);
    const ended = new Promise<void>((resolve) =>
      child.once('exit', () => {
        leaders.delete(child.pid!);
        resolve();
      }),
    );
    const entry = { name, process: child, log: () => log, ended };
    children.push(entry);
    return entry;
  };
  const end = async (child: Child) => {
    if (child.process.exitCode === null && child.process.signalCode === null) {
      try {
        process.kill(-child.process.pid!, 'SIGTERM');
      } catch {
        // ended meanwhile
      }
    }
    await child.ended;
    children.splice(children.indexOf(child), 1);
  };
  let stopPulse = async () => {};
  const stopAll = async () => {
    await stopPulse();
    stopPulse = async () => {};
    for (const child of [...children].reverse()) await end(child);
  };
  const alive = (child: Child, what: string) => {
    if (child.process.exitCode !== null || child.process.signalCode !== null) {
      throw new Error(`${child.name} ended while ${what}:\n${child.log()}`);
    }
  };

  try {
    // The X server says which display it took once it accepts clients.
    const xvfb = launch(
      'Xvfb',
      'Xvfb',
      ['-displayfd', '3', '-screen', '0', `${screen.width}x${screen.height}x24`, '-nolisten', 'tcp', '-noreset'],
      process.env,
      true,
    );
    const display = await new Promise<string>((resolve, reject) => {
      let text = '';
      (xvfb.process.stdio[3] as NodeJS.ReadableStream).on('data', (chunk) => {
        text += String(chunk);
        if (text.includes('\n')) resolve(`:${text.trim()}`);
      });
      xvfb.process.once('exit', () => reject(new Error(`Xvfb ended:\n${xvfb.log()}`)));
    });

    const busConfig = join(dir, 'session-bus.conf');
    writeFileSync(busConfig, emptyBusConfig);
    const bus = launch('dbus-daemon', 'dbus-daemon', [`--config-file=${busConfig}`, '--print-address=1', '--nofork'], process.env);
    const busAddress = await new Promise<string>((resolve, reject) => {
      let text = '';
      bus.process.stdout?.on('data', (chunk) => {
        text += String(chunk);
        if (text.includes('\n')) resolve(text.split('\n')[0]!.trim());
      });
      bus.process.once('exit', () => reject(new Error(`dbus-daemon ended:\n${bus.log()}`)));
    });

    const desktopEnv: NodeJS.ProcessEnv = { ...process.env };
    for (const name of ['WAYLAND_DISPLAY', 'SESSION_MANAGER', 'XAUTHORITY', 'DBUS_SYSTEM_BUS_ADDRESS']) delete desktopEnv[name];
    Object.assign(desktopEnv, {
      DISPLAY: display,
      DBUS_SESSION_BUS_ADDRESS: busAddress,
      XDG_CONFIG_HOME: join(dir, 'config'),
      XDG_CACHE_HOME: join(dir, 'cache'),
      XDG_DATA_HOME: join(dir, 'data'),
      XDG_RUNTIME_DIR: join(dir, 'runtime'),
      XDG_CURRENT_DESKTOP: 'XFCE',
      GDK_BACKEND: 'x11',
      NO_AT_BRIDGE: '1',
    });
    const run = (tool: string, args: string[]) =>
      new Promise<string>((resolve, reject) =>
        execFile(tool, args, { env: desktopEnv, encoding: 'utf8', maxBuffer: 64 << 20 }, (error, stdout, stderr) =>
          error ? reject(new Error(`${tool} ${args.join(' ')}: ${error.message}\n${stderr}`)) : resolve(stdout),
        ),
      );
    const runBinary = (tool: string, args: string[]) =>
      new Promise<Buffer>((resolve, reject) =>
        execFile(tool, args, { env: desktopEnv, encoding: 'buffer', maxBuffer: 256 << 20 }, (error, stdout, stderr) =>
          error ? reject(new Error(`${tool} ${args.join(' ')}: ${error.message}\n${String(stderr)}`)) : resolve(stdout),
        ),
      );
    const waitForName = (name: string, child: Child) =>
      run('gdbus', ['wait', '--session', '--timeout', '60', name]).catch((error: unknown) => {
        throw new Error(`${name} never appeared (${String(error)}):\n${child.log()}`);
      });

    // Every Notify call that crosses the bus, recorded before anything can send one.
    const monitor = launch(
      'dbus-monitor',
      'dbus-monitor',
      ['--address', busAddress, "type='method_call',interface='org.freedesktop.Notifications'"],
      desktopEnv,
    );
    let monitored = '';
    monitor.process.stdout?.on('data', (chunk) => (monitored += String(chunk)));
    await until(async () => monitored.includes('member=NameLost'), 'dbus-monitor becomes a monitor');

    // No service can be activated on the private bus: the settings daemon is started by hand.
    const xfconfd = launch('xfconfd', XFCONFD, [], desktopEnv);
    await waitForName('org.xfce.Xfconf', xfconfd);

    const xfwm4 = launch('xfwm4', 'xfwm4', ['--compositor=off'], desktopEnv);
    await until(async () => {
      alive(xfwm4, 'starting');
      return (await run('wmctrl', ['-m'])).includes('Name: Xfwm4');
    }, 'xfwm4 manages the screen');

    const panel = launch('xfce4-panel', 'xfce4-panel', [], desktopEnv);
    // The tray plugin owns the watcher that StatusNotifierItems register with.
    await waitForName('org.kde.StatusNotifierWatcher', panel);

    const pulse = await startPulse(join(dir, 'pulse'), busAddress);
    stopPulse = () => pulse.stop();

    let daemon: Child;
    const startDaemon = async () => {
      if (options.daemon === 'xfce4-notifyd') {
        daemon = launch('xfce4-notifyd', XFCE4_NOTIFYD, [], desktopEnv);
      } else {
        const config = join(dir, 'dunstrc');
        writeFileSync(config, options.dunstConfig ?? '');
        daemon = launch('dunst', 'dunst', ['-config', config], desktopEnv);
      }
      await waitForName('org.freedesktop.Notifications', daemon);
    };
    await startDaemon();

    // Only the panel is on screen: no first-run question or other window came up.
    const windows = (await run('wmctrl', ['-l'])).trim().split('\n');
    if (windows.length !== 1 || !windows[0]!.endsWith('xfce4-panel')) {
      throw new Error(`the fresh desktop shows more than its panel:\n${windows.join('\n')}`);
    }

    const geometry = async (window: number): Promise<Rect> => {
      const text = await run('xdotool', ['getwindowgeometry', '--shell', String(window)]);
      const value = (key: string) => Number(new RegExp(`^${key}=(-?\\d+)$`, 'm').exec(text)?.[1]);
      return { x: value('X'), y: value('Y'), width: value('WIDTH'), height: value('HEIGHT') };
    };
    const search = async (args: string[]): Promise<number[]> => {
      try {
        return (await run('xdotool', ['search', ...args]))
          .split('\n')
          .filter(Boolean)
          .map(Number);
      } catch {
        return []; // xdotool search fails when nothing matches
      }
    };
    const grab = async (rect: Rect): Promise<Capture> => {
      const rgb = await runBinary('import', [
        '-window',
        'root',
        '-crop',
        `${rect.width}x${rect.height}+${rect.x}+${rect.y}`,
        '+repage',
        '-depth',
        '8',
        'rgb:-',
      ]);
      if (rgb.length !== rect.width * rect.height * 3) throw new Error(`a capture of ${rect.width}x${rect.height} came back with ${rgb.length} bytes`);
      return { width: rect.width, height: rect.height, rgb };
    };
    // The server takes the move and the click in order. (xdotool's --sync waits long for a
    // move to where the pointer already is.)
    const click = async (x: number, y: number, button: 1 | 2 | 3) => {
      await run('xdotool', ['mousemove', String(Math.round(x)), String(Math.round(y)), 'click', String(button)]);
    };
    // xdotool's search walks every window and fails as a whole when one (a popup, a menu) goes
    // away during the walk, which a busy machine makes likely: an empty answer is asked again.
    // The panel never moves (its position is locked), so it is found once.
    let panelRect: Rect | undefined;
    const panelWindow = async () => {
      panelRect ??= await until(async () => {
        const [id] = await search(['--onlyvisible', '--class', 'xfce4-panel']);
        return id === undefined ? undefined : geometry(id);
      }, 'the panel is on screen', 10000);
      return panelRect;
    };
    const trayArea = async (): Promise<Rect> => {
      const bar = await panelWindow();
      return until(async () => {
        for (const id of await search(['--onlyvisible', '--class', 'wrapper-2.0'])) {
          const rect = await geometry(id);
          const inside = rect.y >= bar.y && rect.y + rect.height <= bar.y + bar.height && rect.x >= bar.x;
          if (inside && rect.width > 1 && rect.height > 1) return rect;
        }
        return undefined;
      }, 'the panel shows a status tray', 10000);
    };
    const openMenus = async () => {
      const bar = await panelWindow();
      const menus: number[] = [];
      for (const id of await search(['--onlyvisible', '--class', 'wrapper-2.0'])) {
        const rect = await geometry(id);
        if (rect.y >= bar.y + bar.height) menus.push(id);
      }
      return menus;
    };
    const clickTray = async (button: 1 | 3) => {
      const tray = await trayArea();
      // The first icon sits at the start of the tray, as wide as the tray is high.
      const side = Math.min(tray.width, tray.height);
      await click(tray.x + side / 2, tray.y + tray.height / 2, button);
    };
    const windowState = async (window: number): Promise<WindowState> => {
      let info: string;
      try {
        info = await run('xwininfo', ['-id', String(window)]);
      } catch {
        return 'gone';
      }
      if (/Map State: IsViewable/.test(info)) return 'shown';
      const wmState = await run('xprop', ['-id', String(window), 'WM_STATE']).catch(() => '');
      return /window state: Iconic/.test(wmState) ? 'minimized' : 'hidden';
    };

    const desktop: X11Desktop = {
      display,
      busAddress,
      daemon: options.daemon,
      env: {
        DISPLAY: display,
        DBUS_SESSION_BUS_ADDRESS: busAddress,
        PULSE_SERVER: pulse.server,
        XDG_CURRENT_DESKTOP: 'XFCE',
        GDK_BACKEND: 'x11',
      },
      pulse,
      run,
      notifyCalls: () => parseNotifyCalls(monitored),
      popups: () => search(['--onlyvisible', '--class', options.daemon === 'dunst' ? 'Dunst' : 'xfce4-notifyd']),
      geometry,
      popupButtons: async (popup) => {
        const rect = await geometry(popup);
        return findButtons(await grab(rect)).map((b) => ({ ...b, x: b.x + rect.x, y: b.y + rect.y }));
      },
      clickWindow: async (window, button) => {
        const rect = await geometry(window);
        await click(rect.x + rect.width / 2, rect.y + rect.height / 2, button);
      },
      click,
      parkPointer: () => click(2, screen.height - 2, 1).then(() => undefined),
      notify: async (app, summary, timeoutMs = -1) => {
        const reply = await run('gdbus', [
          'call',
          '--session',
          '--dest',
          'org.freedesktop.Notifications',
          '--object-path',
          '/org/freedesktop/Notifications',
          '--method',
          'org.freedesktop.Notifications.Notify',
          '--',
          app,
          '0',
          '',
          summary,
          '',
          '[]',
          '{}',
          String(timeoutMs),
        ]);
        return Number(/uint32 (\d+)/.exec(reply)?.[1]);
      },
      trayArea,
      trayItems: async () => {
        const reply = await run('gdbus', [
          'call',
          '--session',
          '--dest',
          'org.kde.StatusNotifierWatcher',
          '--object-path',
          '/StatusNotifierWatcher',
          '--method',
          'org.freedesktop.DBus.Properties.Get',
          'org.kde.StatusNotifierWatcher',
          'RegisteredStatusNotifierItems',
        ]);
        return [...reply.matchAll(/'([^']+)'/g)].map((m) => m[1]!);
      },
      trayItemProperty: async (name) => {
        const [item] = [...(await run('gdbus', ['call', '--session', '--dest', 'org.kde.StatusNotifierWatcher', '--object-path',
          '/StatusNotifierWatcher', '--method', 'org.freedesktop.DBus.Properties.Get', 'org.kde.StatusNotifierWatcher',
          'RegisteredStatusNotifierItems'])).matchAll(/'([^']+)'/g)].map((m) => m[1]!);
        if (!item) throw new Error('no tray item is registered');
        const slash = item.indexOf('/');
        return run('gdbus', ['call', '--session', '--dest', item.slice(0, slash), '--object-path', item.slice(slash), '--method',
          'org.freedesktop.DBus.Properties.Get', 'org.kde.StatusNotifierItem', name]);
      },
      clickTray,
      chooseFromTrayMenu: async (place) => {
        await clickTray(3);
        const key = place >= 0 ? 'Down' : 'Up';
        const presses = place >= 0 ? place + 1 : -place;
        // The panel maps the menu before the item's answer to its layout call has filled it (a
        // host under load answers late): keys sent to a menu without its items select nothing.
        // A menu item is at least 16 pixels high.
        await until(async () => {
          const [menu] = await openMenus();
          return menu !== undefined && (await geometry(menu)).height >= presses * 16;
        }, "the tray icon's menu opens with its items");
        // GTK's menus take the keyboard while open; the first Down (or Up) selects the first (last) item.
        await run('xdotool', ['key', '--delay', '50', ...Array<string>(presses).fill(key), 'Return']);
        await until(async () => (await openMenus()).length === 0, "the tray icon's menu closes");
      },
      grab,
      savePng: async (rect, file) => {
        const png = await runBinary('import', ['-window', 'root', '-crop', `${rect.width}x${rect.height}+${rect.x}+${rect.y}`, '+repage', 'png:-']);
        writeFileSync(file, png);
      },
      windowOf: async (pid) => {
        const line = (await run('wmctrl', ['-lp']))
          .split('\n')
          .find((l) => l.split(/\s+/)[2] === String(pid));
        return line ? Number.parseInt(line.split(/\s+/)[0]!, 16) : undefined;
      },
      windowState,
      activeWindow: async () => {
        try {
          return Number((await run('xdotool', ['getactivewindow'])).trim());
        } catch {
          return undefined;
        }
      },
      // _NET_CLOSE_WINDOW to the window manager, which asks the program as its close button does
      // (xdotool's windowclose would destroy the window behind the program's back).
      closeWindow: async (window) => void (await run('wmctrl', ['-i', '-c', `0x${window.toString(16)}`])),
      minimize: async (window) => void (await run('xdotool', ['windowminimize', '--sync', String(window)])),
      setDoNotDisturb: async (on) => {
        if (options.daemon === 'dunst') await run('dunstctl', ['set-paused', String(on)]);
        else await run('xfconf-query', ['-c', 'xfce4-notifyd', '-p', '/do-not-disturb', '-n', '-t', 'bool', '-s', String(on)]);
      },
      clearNotifications: async () => {
        if (options.daemon === 'dunst') {
          await run('dunstctl', ['close-all']);
        } else {
          await end(daemon);
          await startDaemon();
        }
        await until(async () => (await desktop.popups()).length === 0, 'no notification is on screen');
      },
      stop: stopAll,
    };
    return desktop;
  } catch (error) {
    await stopAll();
    throw error;
  }
}

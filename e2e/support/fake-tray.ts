// The program's own fake tray (host/tests/fake_status_notifier_watcher.cpp) on a test's private
// session bus: it owns org.kde.StatusNotifierWatcher, records the items that register, and reads
// and drives the registered item over its real interfaces (properties, the dbusmenu menu, Activate).
import { type ChildProcess, spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { repoRoot } from './ports';

export const fakeWatcherBinary = fileURLToPath(new URL('build/host/fake-status-notifier-watcher', repoRoot));

export interface ItemProps {
  title: string;
  status: string;
  label: string;
  menu: string;
  tooltipTitle: string;
  tooltip: string;
  iconSizes: number[];
}

export interface MenuItem {
  id: number;
  label: string;
  type: string;
}

export interface FakeTray {
  /** The bus names of the items that registered, oldest first. */
  registrations(): string[];
  props(): Promise<ItemProps>;
  /** The menu's labels, top to bottom; a separator is "-". */
  menu(): Promise<string[]>;
  click(label: string): Promise<void>;
  activate(): Promise<void>;
  /**
   * Raw menu calls with an id list in the fake's notation (`7`, `1x100000`, `1000..2000`,
   * comma-separated), as any program on the bus may send them.
   */
  groupProperties(ids: string): Promise<number>;
  /** One EventGroup call clicking the listed ids; the ids the item reported as errors. */
  eventGroup(ids: string): Promise<number[]>;
  stop(): Promise<void>;
}

type Reply = { reply?: string; error?: string; event?: string; service?: string } & Record<string, unknown>;

export async function startFakeTray(busAddress: string): Promise<FakeTray> {
  if (!existsSync(fakeWatcherBinary)) throw new Error(`no executable at ${fakeWatcherBinary}; build the host first`);
  const child: ChildProcess = spawn(fakeWatcherBinary, [], {
    env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: busAddress },
    stdio: ['pipe', 'pipe', 'inherit'],
  });
  const registered: string[] = [];
  const waiting: Array<(reply: Reply) => void> = [];
  let ready: () => void = () => {};
  const readyNow = new Promise<void>((resolve, reject) => {
    ready = resolve;
    child.once('exit', (code) => reject(new Error(`the fake tray ended (${code})`)));
  });
  let text = '';
  child.stdout?.on('data', (chunk) => {
    text += String(chunk);
    let end: number;
    while ((end = text.indexOf('\n')) >= 0) {
      const line = text.slice(0, end);
      text = text.slice(end + 1);
      if (line === 'ready') {
        ready();
        continue;
      }
      const message = JSON.parse(line) as Reply;
      if (message.event === 'registered') registered.push(String(message.service));
      else waiting.shift()?.(message);
    }
  });
  await readyNow;
  let ended: Promise<unknown> | undefined;
  const stop = () => {
    // Once: a second stop waits for the same end rather than for an exit that already came.
    ended ??= new Promise((resolve) => {
      if (child.exitCode !== null || child.signalCode !== null) return resolve(undefined);
      child.once('exit', resolve);
      child.kill('SIGTERM');
    });
    return ended;
  };

  // One command at a time: each answers with exactly one line.
  let queue = Promise.resolve();
  const ask = (command: string): Promise<Reply> => {
    const result = queue.then(
      () =>
        new Promise<Reply>((resolve, reject) => {
          waiting.push((reply) => (reply.error ? reject(new Error(`${command}: ${reply.error}`)) : resolve(reply)));
          child.stdin?.write(`${command}\n`);
        }),
    );
    queue = result.then(
      () => undefined,
      () => undefined,
    );
    return result;
  };
  return {
    registrations: () => [...registered],
    props: async () => (await ask('props')) as unknown as ItemProps,
    menu: async () =>
      ((await ask('menu')).items as MenuItem[]).map((item) => (item.type === 'separator' ? '-' : item.label)),
    click: async (label) => void (await ask(`click ${label}`)),
    activate: async () => void (await ask('activate')),
    groupProperties: async (ids) => (await ask(`group-properties ${ids}`)).entries as number,
    eventGroup: async (ids) => (await ask(`event-group ${ids}`)).errors as number[],
    stop: async () => void (await stop()),
  };
}

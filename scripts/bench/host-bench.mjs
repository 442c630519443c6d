// The host benchmark: start-up, memory and CPU of limberly in each phase, next to a bare
// WebKit window (the floor) measured in the same run. Run by scripts/bench-host.sh, which builds
// what it needs and gives it a display and a session bus of its own.
//
// Nothing is attached to the measured programs: a phase is seeded by writing the page's local
// storage into a fresh data folder before the start, the first frame is seen from outside
// through the X server's damage reports, CPU is perf's task-clock over every process of the
// program (inherited by WebKit's children), with the web process's main thread (the page's own
// work) read from schedstat beside it, and memory is the resident pages of the whole tree
// counted once each (pagemap), with the sum of PSS beside it.
//
// BENCH_RUNS (3), BENCH_SECONDS (20: the CPU window), BENCH_ONLY (text a scenario's name holds;
// the bare windows always run), BENCH_BASELINE (another limberly executable, whose scenarios run
// beside this one's, for a before and after in one run), BENCH_TRAY_SECONDS (60: the window over
// which the small tray process is measured while it waits; a working day is what the budget is
// about, so a longer one, 600, is the figure to quote).
//
// "limberly waiting in the tray" runs the program as a user leaves it: the window closed to a tray
// (the tests' StatusNotifierWatcher, on the bench's own bus) with a working period running. It
// times each hand-over between the full program and the small tray process (their CPU from the
// close, or from the wake-up, until the other has settled), the tray process's memory and CPU
// while it waits, how late the break's notification comes against the period's end (the tests'
// notification server stamps it), and, after a snooze hands over again, the time from "Show
// window" in the tray to the window's first frame. The grace period before a hand-over is
// shortened to 2 s; nothing measured depends on it.
import { execFileSync, spawn } from 'node:child_process';
import {
  closeSync,
  mkdirSync,
  mkdtempSync,
  openSync,
  readFileSync,
  readSync,
  readdirSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = fileURLToPath(new URL('../..', import.meta.url));
const limberly = process.env.LIMBERLY_BIN ?? join(repo, 'build/host/limberly');
const bare = join(repo, 'build/bench/bare-window');
const firstFrame = join(repo, 'build/bench/first-frame');
const fakeWatcher = join(repo, 'build/host/fake-status-notifier-watcher');
const fakeNotifications = join(repo, 'build/host/fake-notification-server');
const closeWindow = join(repo, 'build/host/close-window');
const traySeconds = Number(process.env.BENCH_TRAY_SECONDS ?? 60);
const trayName = 'limberly waiting in the tray';
const runs = Number(process.env.BENCH_RUNS ?? 3);
const windowSeconds = Number(process.env.BENCH_SECONDS ?? 20);
const only = process.env.BENCH_ONLY ?? '';
/** The start-up figures cover this long after the spawn; the phase's CPU window follows it. */
const startSeconds = 15;
/** After the start figures, before memory and CPU are read. */
const settleSeconds = 3;
/** A native break reminder with its timer running, measured on these machines (ms per minute). */
const nativePeerMsPerMinute = 71;

// Far enough ahead for any run: a restored record whose end lies further ahead than its length
// starts one full length from the start, so every run begins a fresh phase.
const farAhead = Date.now() + 365 * 24 * 3600 * 1000;
const scenarios = [
  { name: 'bare window', command: [bare] },
  { name: 'bare window, one text node a second', command: [bare, '--tick'] },
  { name: 'limberly idle', command: [limberly] },
  {
    name: 'limberly working',
    command: [limberly],
    timer: { phase: 'working', endsAt: farAhead, durationMs: 30 * 60000 },
    press: true,
  },
  {
    name: 'limberly working, hidden',
    command: [limberly],
    timer: { phase: 'working', endsAt: farAhead, durationMs: 30 * 60000 },
    press: true,
    hidden: true,
  },
  {
    name: 'limberly exercising',
    command: [limberly],
    timer: { phase: 'exercising', endsAt: farAhead, durationMs: 2 * 60000, step: 0 },
    press: true,
  },
  // Nobody at the keyboard: two seconds without input count as away (a threshold only a program
  // under automation may be given), so the whole CPU window is spent away. Beside "idle", where
  // the same nobody is still present, it shows what being away costs.
  {
    name: 'limberly idle, away',
    command: [limberly, '--automation'],
    env: { LIMBERLY_AWAY_IDLE_MS: '2000' },
  },
  // Only the start: what shows before the first frame when the page is dark and the program has
  // started before (and kept the page's background).
  {
    name: 'limberly idle, dark, start only',
    command: [limberly],
    settings: { theme: 'dark' },
    background: '#121714',
    startOnly: true,
  },
  { name: trayName, command: [limberly], tray: true },
]
  .flatMap((s) =>
    process.env.BENCH_BASELINE && s.command[0] === limberly
      ? [s, { ...s, name: `baseline ${s.name}`, command: [process.env.BENCH_BASELINE, ...s.command.slice(1)] }]
      : [s],
  )
  .filter((s) => s.name.includes(only) || s.name.startsWith('bare window'));

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---- the process tree, from /proc ----

function parentOf(pid) {
  try {
    const text = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(text.slice(text.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return undefined;
  }
}

function processTree(root) {
  const children = new Map();
  for (const entry of readdirSync('/proc')) {
    const pid = Number(entry);
    if (!Number.isInteger(pid)) continue;
    const parent = parentOf(pid);
    if (parent !== undefined) children.set(parent, [...(children.get(parent) ?? []), pid]);
  }
  const tree = [];
  const queue = [root];
  while (queue.length) {
    const pid = queue.shift();
    tree.push(pid);
    queue.push(...(children.get(pid) ?? []));
  }
  return tree;
}

// ---- memory ----

const PAGE = 4096;
const PRESENT = 1n << 63n;
const PFN_MASK = (1n << 55n) - 1n;

// CPU time of the web process's main thread, where the page's script, style, layout and painting
// run, in ms (schedstat counts nanoseconds on the CPU). WebKit's other threads (IPC, the display's
// refresh) cost about as much for any page and vary several-fold between starts of one program;
// this figure is the part a page's own work decides.
function pageThreadMs(root) {
  const page = processTree(root).find((pid) => {
    try {
      return readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProces');
    } catch {
      return false;
    }
  });
  if (page === undefined) return NaN;
  try {
    return Number(readFileSync(`/proc/${page}/task/${page}/schedstat`, 'utf8').split(' ')[0]) / 1e6;
  } catch {
    return NaN;
  }
}

/** Resident pages of every process of the tree, each physical page counted once (MiB), and the sum of PSS (MiB). */
function treeMemory(root) {
  const frames = new Set();
  let pssKiB = 0;
  for (const pid of processTree(root)) {
    let smaps;
    let pagemap;
    try {
      smaps = readFileSync(`/proc/${pid}/smaps`, 'utf8');
      pagemap = openSync(`/proc/${pid}/pagemap`, 'r');
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      pssKiB += Number(/^Pss:\s+(\d+)/m.exec(rollup)?.[1] ?? 0);
    } catch {
      continue; // the process ended meanwhile
    }
    try {
      let range;
      for (const line of smaps.split('\n')) {
        const head = /^([0-9a-f]+)-([0-9a-f]+) /.exec(line);
        if (head) {
          range = [parseInt(head[1], 16) / PAGE, parseInt(head[2], 16) / PAGE];
          continue;
        }
        const rss = /^Rss:\s+(\d+)/.exec(line);
        if (!rss || !range || Number(rss[1]) === 0) continue;
        for (let page = range[0]; page < range[1]; page += 65536) {
          const count = Math.min(65536, range[1] - page);
          const buffer = Buffer.alloc(count * 8);
          const read = readSync(pagemap, buffer, 0, buffer.length, page * 8);
          const entries = new BigUint64Array(buffer.buffer, buffer.byteOffset, Math.floor(read / 8));
          for (const entry of entries) if (entry & PRESENT) frames.add(Number(entry & PFN_MASK));
        }
      }
    } catch {
      // a process that ends while it is read leaves what was counted so far
    } finally {
      closeSync(pagemap);
    }
  }
  return { uniqueMiB: (frames.size * PAGE) / 2 ** 20, pssMiB: pssKiB / 1024 };
}

// ---- one run ----

function seed(dataHome, items) {
  const folder = join(dataHome, 'limberly-bench', 'localstorage');
  mkdirSync(folder, { recursive: true });
  // WebKit's own local storage file for the page's origin: values are UTF-16 text.
  const rows = Object.entries(items).map(
    ([key, value]) => `('${key}', X'${Buffer.from(JSON.stringify(value), 'utf16le').toString('hex')}')`,
  );
  execFileSync('sqlite3', [
    join(folder, 'app_main_0.localstorage'),
    'CREATE TABLE ItemTable (key TEXT UNIQUE ON CONFLICT REPLACE, value BLOB NOT NULL ON CONFLICT FAIL);' +
      `INSERT INTO ItemTable VALUES ${rows.join(', ')};`,
  ]);
}

function windowsOf(pid) {
  try {
    return execFileSync('xdotool', ['search', '--onlyvisible', '--pid', String(pid)], { encoding: 'utf8' })
      .split('\n')
      .filter(Boolean);
  } catch {
    return []; // xdotool says "none" by failing
  }
}

/** perf stat's intervals of one second from the spawn ("time,msec,unit,event,..."; "<not counted>" when idle). */
function perfIntervals(perfFile) {
  return readFileSync(perfFile, 'utf8')
    .split('\n')
    .filter((line) => /^\s*\d/.test(line) && line.includes('task-clock'))
    .map((line) => {
      const [time, value] = line.split(',');
      return { time: Number(time), ms: Number(value) || 0 };
    });
}

/** The measured program's environment: its own data, cache and settings under `home`. */
function programEnv(home, extra = {}) {
  return {
    ...process.env,
    NO_AT_BRIDGE: '1',
    LIMBERLY_INSTANCE: 'bench',
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
    ...extra,
  };
}

async function measure(scenario) {
  const home = mkdtempSync(join(tmpdir(), 'limberly-bench-'));
  const env = programEnv(home, scenario.env);
  const items = {};
  if (scenario.timer) items['lb.timer'] = scenario.timer;
  if (scenario.settings) items['lb.settings'] = scenario.settings;
  if (Object.keys(items).length) seed(env.XDG_DATA_HOME, items);
  if (scenario.background) {
    mkdirSync(join(env.XDG_DATA_HOME, 'limberly-bench'), { recursive: true });
    writeFileSync(join(env.XDG_DATA_HOME, 'limberly-bench', 'window-background'), `${scenario.background}\n`);
  }
  const perfFile = join(home, 'perf.csv');
  const spawnedAt = Date.now();
  const watcher = spawn(
    firstFrame,
    ['--', 'perf', 'stat', '-e', 'task-clock', '-I', '1000', '-x', ',', '-o', perfFile, '--', ...scenario.command],
    { env, stdio: ['ignore', 'pipe', 'pipe'] },
  );
  let errors = '';
  watcher.stderr.on('data', (chunk) => (errors = (errors + chunk).slice(-2000)));
  const ended = new Promise((resolve) => watcher.once('exit', resolve));
  let out = '';
  watcher.stdout.on('data', (chunk) => (out += chunk));
  const since = (seconds) => wait(Math.max(0, spawnedAt + seconds * 1000 - Date.now()));
  try {
    while (!/first-frame/.test(out) && watcher.exitCode === null && Date.now() - spawnedAt < startSeconds * 1000) {
      await wait(100);
    }
    await wait(1000);
    // The program is perf's child; perf, the watcher's.
    const tree = processTree(watcher.pid);
    const perf = tree.find((pid) => parentOf(pid) === watcher.pid);
    const program = tree.find((pid) => perf !== undefined && parentOf(pid) === perf);
    if (program === undefined) {
      for (const pid of processTree(watcher.pid).reverse()) {
        try {
          process.kill(pid, 'SIGKILL');
        } catch {}
      }
      await ended;
      throw new Error(`the program did not start or ended at once (exit ${watcher.exitCode}): ${errors.trim().split('\n').slice(-3).join(' | ')}`);
    }
    // A user in a phase has pressed something (Start, at least), which wakes the page's audio
    // once; a press on an empty corner of the page stands for it. The start figures of the
    // scenarios without a press are the ones compared.
    if (scenario.press) execFileSync('xdotool', ['mousemove', '1190', '790', 'click', '1']);
    if (scenario.hidden) for (const id of windowsOf(program)) execFileSync('xdotool', ['windowunmap', id]);
    if (!scenario.startOnly) await since(startSeconds);
    let memory = { uniqueMiB: NaN, pssMiB: NaN };
    let pageMsPerMinute = NaN;
    if (!scenario.startOnly) {
      await since(startSeconds + settleSeconds);
      const pageBefore = pageThreadMs(program);
      memory = treeMemory(program);
      await since(startSeconds + settleSeconds + windowSeconds);
      pageMsPerMinute = ((pageThreadMs(program) - pageBefore) * 60) / windowSeconds;
      await since(startSeconds + settleSeconds + windowSeconds + 0.5);
    }
    process.kill(program, 'SIGTERM');
    const killer = setTimeout(() => {
      for (const pid of processTree(watcher.pid).reverse()) {
        try {
          process.kill(pid, 'SIGKILL');
        } catch {}
      }
    }, 20000);
    await ended;
    clearTimeout(killer);

    const frame = /first-frame (\d+) blank (\S+)/.exec(out);
    const intervals = perfIntervals(perfFile);
    const sumBetween = (from, to) =>
      intervals.filter((i) => i.time > from + 0.5 && i.time <= to + 0.5).reduce((sum, i) => sum + i.ms, 0);
    const windowStart = startSeconds + settleSeconds;
    return {
      firstFrameMs: frame ? Number(frame[1]) : NaN,
      blank: frame ? frame[2] : '?',
      startCpuMs: scenario.startOnly ? NaN : sumBetween(0, startSeconds),
      msPerMinute: scenario.startOnly ? NaN : (sumBetween(windowStart, windowStart + windowSeconds) * 60) / windowSeconds,
      pageMsPerMinute,
      ...memory,
    };
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
}

// ---- waiting in the tray ----

/** A line-oriented helper process: its stdout lines, and a way to wait for one. */
function lineProcess(command, args, env) {
  const child = spawn(command, args, { env, stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = [];
  let text = '';
  child.stdout.on('data', (chunk) => {
    text += chunk;
    let end;
    while ((end = text.indexOf('\n')) >= 0) {
      lines.push(text.slice(0, end));
      text = text.slice(end + 1);
    }
  });
  const ended = new Promise((resolve) => child.once('exit', resolve));
  return {
    child,
    lines,
    async waitFor(test, what, limitMs = 60000) {
      const deadline = Date.now() + limitMs;
      for (;;) {
        const found = lines.find(test);
        if (found !== undefined) return found;
        if (child.exitCode !== null || Date.now() > deadline) throw new Error(`never came: ${what}`);
        await wait(50);
      }
    },
    write: (line) => child.stdin.write(`${line}\n`),
    stop: async () => {
      if (child.exitCode === null) child.kill('SIGTERM');
      await ended;
    },
  };
}

const programOf = (pid) => {
  try {
    return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return '';
  }
};

async function until(test, what, limitMs = 120000) {
  const deadline = Date.now() + limitMs;
  while (!test()) {
    if (Date.now() > deadline) throw new Error(`never happened: ${what}`);
    await wait(20);
  }
}

async function measureTray(scenario) {
  const home = mkdtempSync(join(tmpdir(), 'limberly-bench-'));
  const env = programEnv(home, { LIMBERLY_TRAY_GRACE_MS: '2000' });
  const log = join(home, 'notifications.jsonl');
  writeFileSync(log, '');
  const server = lineProcess(fakeNotifications, [`--log=${log}`], env);
  const tray = lineProcess(fakeWatcher, [], env);
  const helpers = [server, tray];
  let asked = 0;
  const ask = async (command) => {
    const replies = () => tray.lines.filter((line) => line.startsWith('{"reply"')).length;
    const before = replies();
    tray.write(command);
    await until(() => replies() > before, command, 10000);
    asked++;
  };
  const registrations = () => tray.lines.filter((line) => line.includes('"registered"')).length;
  try {
    await server.waitFor((line) => line === 'ready', 'the notification server');
    await tray.waitFor((line) => line === 'ready', 'the tray');
    // Long enough for the start, the hand-over, the waiting window, and the lead before the break.
    const spawnedAt = Date.now();
    const dueAt = spawnedAt + (startSeconds + settleSeconds + 10 + traySeconds + 30) * 1000;
    seed(env.XDG_DATA_HOME, {
      'lb.timer': { phase: 'working', endsAt: dueAt, durationMs: 30 * 60000 },
      'lb.settings': { keepInTray: true },
    });
    writeFileSync(join(env.XDG_DATA_HOME, 'limberly-bench', 'keep-running'), 'on\n');
    const perfFile = join(home, 'perf.csv');
    const watcher = spawn(
      firstFrame,
      ['--', 'perf', 'stat', '-e', 'task-clock', '-I', '1000', '-x', ',', '-o', perfFile, '--', ...scenario.command],
      { env, stdio: ['ignore', 'pipe', 'pipe'] },
    );
    const ended = new Promise((resolve) => watcher.once('exit', resolve));
    let out = '';
    watcher.stdout.on('data', (chunk) => (out += chunk));
    helpers.push({ stop: async () => {
      for (const pid of processTree(watcher.pid).reverse()) {
        try {
          process.kill(pid, 'SIGTERM');
        } catch {}
      }
      await ended;
    } });
    const at = () => (Date.now() - spawnedAt) / 1000;
    await until(() => /first-frame/.test(out) || watcher.exitCode !== null, 'the first frame', startSeconds * 1000);
    await until(() => registrations() >= 1, 'the icon in the tray', 20000);
    await wait(Math.max(0, spawnedAt + startSeconds * 1000 - Date.now()));
    const tree = processTree(watcher.pid);
    const perf = tree.find((pid) => parentOf(pid) === watcher.pid);
    const program = tree.find((pid) => perf !== undefined && parentOf(pid) === perf);
    if (program === undefined) throw new Error('the program did not start');

    // Closed to the tray: after the grace period the small process takes over.
    const closedAt = at();
    execFileSync(closeWindow, [String(program)]);
    await until(() => programOf(program) === 'limberly-tray', 'the hand-over to the tray process');
    const trayAt = at();
    await until(() => registrations() >= 2, 'the tray process in the tray', 20000);
    await wait(settleSeconds * 1000);
    const memory = treeMemory(program);
    const waitFrom = at();
    // A user at the desk touches the mouse now and then: five minutes without input would count
    // as away, and a break due while away waits, unannounced, for the return.
    for (let left = traySeconds * 1000; left > 0; left -= 120000) {
      await wait(Math.min(left, 120000));
      execFileSync('xdotool', ['mousemove_relative', '--', '1', '0']);
    }
    const waitTo = at();

    // Back for the break, which must ring at the period's end.
    await until(() => programOf(program) === 'limberly', 'the hand-back for the break', (traySeconds + 60) * 1000);
    const backAt = at();
    let notified;
    await until(() => {
      notified = readFileSync(log, 'utf8').split('\n').filter(Boolean).map((line) => JSON.parse(line))
        .find((call) => call.method === 'Notify');
      return notified !== undefined;
    }, 'the break notification', 60000);
    const lateMs = notified.at - dueAt;
    const dueSecond = (dueAt - spawnedAt) / 1000;

    // Snoozed from the tray: waiting again, so the tray process comes back; then Show window.
    await until(() => registrations() >= 3, 'the full program in the tray', 20000);
    await ask('click Snooze 5 minutes');
    await until(() => programOf(program) === 'limberly-tray', 'the second hand-over', 60000);
    await until(() => registrations() >= 4, 'the tray process in the tray again', 20000);
    await wait(2000);
    const frame = lineProcess(firstFrame, ['--watch'], env);
    helpers.push(frame);
    await frame.waitFor((line) => line === 'ready', 'the frame watcher');
    const showAt = at();
    frame.write('go');
    await ask('click Show window');
    const shown = await frame.waitFor((line) => line.startsWith('first-frame'), 'the window shown again');
    const showFrameMs = Number(/first-frame (\d+)/.exec(shown)?.[1] ?? NaN);
    await wait(3000);
    const shownSettled = at();
    process.kill(program, 'SIGTERM');
    await ended;

    const intervals = perfIntervals(perfFile);
    const sumBetween = (from, to) =>
      intervals.filter((i) => i.time > from && i.time <= to + 1).reduce((sum, i) => sum + i.ms, 0);
    return {
      firstFrameMs: Number(/first-frame (\d+)/.exec(out)?.[1] ?? NaN),
      blank: /blank (\S+)/.exec(out)?.[1] ?? '?',
      startCpuMs: sumBetween(0, startSeconds),
      // From the close to the tray process's settling (the grace period costs nothing).
      handOverCpuMs: sumBetween(Math.floor(closedAt), Math.ceil(trayAt) + settleSeconds - 1),
      handOverSeconds: trayAt - closedAt,
      msPerMinute: (sumBetween(Math.ceil(waitFrom), Math.floor(waitTo) - 1) * 60) / (Math.floor(waitTo) - Math.ceil(waitFrom)),
      // From the wake-up to the moment the break is due: the full program loads its page hidden.
      handBackCpuMs: sumBetween(Math.floor(backAt), Math.floor(dueSecond) - 1),
      lateMs,
      showFrameMs,
      showCpuMs: sumBetween(Math.floor(showAt), Math.ceil(shownSettled) - 1),
      pageMsPerMinute: NaN,
      ...memory,
    };
  } finally {
    for (const helper of helpers.reverse()) await helper.stop();
    rmSync(home, { recursive: true, force: true });
  }
}

// ---- the table ----

const median = (values) => {
  const sorted = values.filter(Number.isFinite).sort((a, b) => a - b);
  if (!sorted.length) return NaN;
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const spread = (values, digits = 0) => {
  const finite = values.filter(Number.isFinite);
  if (!finite.length) return 'n/a';
  return `${median(finite).toFixed(digits)} (${Math.min(...finite).toFixed(digits)}–${Math.max(...finite).toFixed(digits)})`;
};
const ratio = (value, floor) => (Number.isFinite(value) && floor > 0 ? `${(value / floor).toFixed(2)}×` : '—');

const load = () => readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
const began = Date.now();
console.log(`host benchmark: ${runs} starts of each scenario, taking turns; CPU over ${windowSeconds} s from ${startSeconds + settleSeconds} s after the start`);
console.log(`load average at the start: ${load()}`);
const results = new Map(scenarios.map((s) => [s.name, []]));
for (let run = 0; run < runs; run++) {
  for (const scenario of scenarios) {
    let figures;
    try {
      figures = await (scenario.tray ? measureTray(scenario) : measure(scenario));
    } catch (error) {
      // One failed start is reported and left out; the others still make the figures.
      console.log(`  run ${run + 1} ${scenario.name.padEnd(43)} FAILED: ${error.message}`);
      continue;
    }
    results.get(scenario.name).push(figures);
    if (scenario.tray) {
      console.log(
        `  run ${run + 1} ${scenario.name.padEnd(43)} hand-over ${figures.handOverCpuMs.toFixed(0)} ms CPU` +
          ` (${figures.handOverSeconds.toFixed(1)} s)  waiting: memory ${figures.uniqueMiB.toFixed(1)} MiB (PSS ${figures.pssMiB.toFixed(1)})` +
          ` CPU ${figures.msPerMinute.toFixed(1)} ms/min  hand-back ${figures.handBackCpuMs.toFixed(0)} ms CPU` +
          `  break ${figures.lateMs} ms late  Show → first frame ${figures.showFrameMs} ms (${figures.showCpuMs.toFixed(0)} ms CPU)`,
      );
      continue;
    }
    console.log(
      `  run ${run + 1} ${scenario.name.padEnd(43)} first frame ${String(figures.firstFrameMs).padStart(5)} ms` +
        ` (blank ${figures.blank})  start CPU ${figures.startCpuMs.toFixed(0).padStart(5)} ms` +
        `  memory ${figures.uniqueMiB.toFixed(0)} MiB (PSS ${figures.pssMiB.toFixed(0)})` +
        `  CPU ${figures.msPerMinute.toFixed(0)} ms/min (page ${figures.pageMsPerMinute.toFixed(0)})`,
    );
  }
}

const column = (name, key) => (results.get(name) ?? []).map((f) => f[key]);
const floorOf = (name, key) => median(column(name, key));
const bareName = 'bare window';
const tickName = 'bare window, one text node a second';
console.log(`\nmedian (range) of ${runs} starts; ratios against the bare window of this run, except CPU of a visible countdown,`);
console.log(`which is against the bare window whose page changes one text node a second; a native reminder uses ${nativePeerMsPerMinute} ms/min\n`);
for (const { name, startOnly, tray } of scenarios) {
  if (tray) {
    const bareFrame = floorOf(bareName, 'firstFrameMs');
    const bareCpu = floorOf(bareName, 'msPerMinute');
    console.log(`${name} (waiting measured over ${traySeconds} s)`);
    console.log(`  memory waiting   ${spread(column(name, 'uniqueMiB'), 1).padEnd(22)} MiB (budget 30)   PSS ${spread(column(name, 'pssMiB'), 1)} MiB`);
    console.log(`  CPU waiting      ${spread(column(name, 'msPerMinute'), 1).padEnd(22)} ms/min  ${ratio(floorOf(name, 'msPerMinute'), bareCpu)} of the bare window's idle (budget 1×)`);
    console.log(`  hand-over        ${spread(column(name, 'handOverCpuMs')).padEnd(22)} ms CPU, full program to tray process`);
    console.log(`  hand-back        ${spread(column(name, 'handBackCpuMs')).padEnd(22)} ms CPU, tray process to the hidden page before the break`);
    console.log(`  break late by    ${spread(column(name, 'lateMs')).padEnd(22)} ms (budget 1000)`);
    console.log(
      `  Show → frame     ${spread(column(name, 'showFrameMs')).padEnd(22)} ms  ${ratio(floorOf(name, 'showFrameMs'), bareFrame)} of the bare window's first frame (budget 1.25×);` +
        ` ${spread(column(name, 'showCpuMs'))} ms CPU`,
    );
    continue;
  }
  const counting = name.includes('limberly') && !name.includes('idle') && !name.includes('hidden');
  const cpuFloor = counting ? tickName : bareName;
  const cpu = floorOf(name, 'msPerMinute');
  const memory = floorOf(name, 'uniqueMiB');
  console.log(name);
  console.log(
    `  first frame      ${spread(column(name, 'firstFrameMs')).padEnd(22)} ms  ${ratio(floorOf(name, 'firstFrameMs'), floorOf(bareName, 'firstFrameMs'))}` +
      `   blank before it: ${[...new Set(column(name, 'blank'))].join(' ')}`,
  );
  if (startOnly) continue;
  console.log(
    `  CPU first ${startSeconds} s  ${spread(column(name, 'startCpuMs')).padEnd(22)} ms  ${ratio(floorOf(name, 'startCpuMs'), floorOf(bareName, 'startCpuMs'))}`,
  );
  console.log(
    `  memory           ${spread(column(name, 'uniqueMiB')).padEnd(22)} MiB ${ratio(memory, floorOf(bareName, 'uniqueMiB'))}` +
      ` (${(memory - floorOf(bareName, 'uniqueMiB')).toFixed(0)} MiB over the bare window)   PSS ${spread(column(name, 'pssMiB'))} MiB`,
  );
  console.log(
    `  CPU              ${spread(column(name, 'msPerMinute')).padEnd(22)} ms/min  ${ratio(cpu, floorOf(cpuFloor, 'msPerMinute'))} of ${cpuFloor === bareName ? 'the bare window' : 'one text node a second'}` +
      `, ${ratio(cpu, nativePeerMsPerMinute)} of the native reminder`,
  );
  console.log(
    `  page's thread    ${spread(column(name, 'pageMsPerMinute')).padEnd(22)} ms/min  ${ratio(floorOf(name, 'pageMsPerMinute'), floorOf(cpuFloor, 'pageMsPerMinute'))} of ${cpuFloor === bareName ? 'the bare window' : 'one text node a second'}`,
  );
}
console.log(`\nload average at the end: ${load()}; wall time ${((Date.now() - began) / 1000).toFixed(0)} s`);

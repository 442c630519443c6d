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
// beside this one's, for a before and after in one run).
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

async function measure(scenario) {
  const home = mkdtempSync(join(tmpdir(), 'limberly-bench-'));
  const env = {
    ...process.env,
    NO_AT_BRIDGE: '1',
    LIMBERLY_INSTANCE: 'bench',
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
    ...scenario.env,
  };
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
    // Intervals of one second from the spawn: "time,msec,unit,event,...", "<not counted>" when idle.
    const intervals = readFileSync(perfFile, 'utf8')
      .split('\n')
      .filter((line) => /^\s*\d/.test(line) && line.includes('task-clock'))
      .map((line) => {
        const [time, value] = line.split(',');
        return { time: Number(time), ms: Number(value) || 0 };
      });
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
      figures = await measure(scenario);
    } catch (error) {
      // One failed start is reported and left out; the others still make the figures.
      console.log(`  run ${run + 1} ${scenario.name.padEnd(43)} FAILED: ${error.message}`);
      continue;
    }
    results.get(scenario.name).push(figures);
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
for (const { name, startOnly } of scenarios) {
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

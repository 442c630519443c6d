// Host benchmark: start-up, memory and CPU of limberly against the bare WebKit window, with
// WebKit's compositing on and off (limberly turns compositing off itself, so its two columns
// should agree; the bare window shows what that choice saves). Prints figures; asserts nothing.
//   dbus-run-session -- xvfb-run -a -s "-screen 0 1400x900x24" npx vitest run --project bench-host
// (scripts/bench-host.sh does exactly that.) BENCH_IDLE_SECONDS sets the CPU window (default 60),
// BENCH_ONLY=working runs only the scenarios whose name holds that text.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, it } from 'vitest';
import { startHost, waitForPage } from '../support/desktop-host';
import { repoRoot } from '../support/ports';
import { treeCpuSeconds, treeRssMb } from '../support/process-tree';

const bare = fileURLToPath(new URL('build/host/bare-window', repoRoot));
const idleSeconds = Number(process.env.BENCH_IDLE_SECONDS ?? 60);
// BENCH_ONLY=text keeps the scenarios whose name contains the text (e.g. "working").
const only = process.env.BENCH_ONLY ?? '';
const home = mkdtempSync(join(tmpdir(), 'limberly-bench-'));
afterAll(() => rmSync(home, { recursive: true, force: true }));

interface Figures {
  firstFrameMs: number;
  rssMb: number;
  cpuSecondsPerMinute: number;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;
const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** Unmaps every window of the process, as a window manager does when the user minimizes it. */
function hideWindows(pid: number): void {
  for (const id of execFileSync('xdotool', ['search', '--onlyvisible', '--pid', String(pid)], { encoding: 'utf8' })
    .split('\n')
    .filter(Boolean)) {
    execFileSync('xdotool', ['windowunmap', id]);
  }
}

async function measure(
  binary: string | undefined,
  env: Record<string, string>,
  setup?: string,
  hidden = false,
): Promise<Figures> {
  const starts: number[] = [];
  let rssMb = 0;
  let cpuSecondsPerMinute = 0;
  // Each scenario starts from empty storage, so a phase stored by the one before cannot leak in.
  const data = mkdtempSync(join(home, 'data-'));
  for (let run = 0; run < 3; run++) {
    const spawnedAt = Date.now();
    const host = await startHost({ XDG_DATA_HOME: data, XDG_CACHE_HOME: join(home, 'cache'), ...env }, binary);
    try {
      await waitForFirstPaint(host.session);
      const paint = await host.session.execute<{ origin: number; fcp: number }>(
        `const p = performance.getEntriesByName('first-contentful-paint')[0];
         return { origin: performance.timeOrigin, fcp: p ? p.startTime : performance.now() };`,
      );
      starts.push(paint.origin + paint.fcp - spawnedAt);
      if (run === 2) {
        if (setup) {
          await host.session.execute(setup);
          await waitForPage(host.session);
          // A user has pressed something by then (Start, at least), which wakes the page's audio.
          await host.session.execute(`window.dispatchEvent(new Event('pointerdown'))`);
        }
        if (hidden) hideWindows(host.process.pid!);
        await wait(5000); // let start-up work settle
        rssMb = treeRssMb(host.process.pid!);
        const before = treeCpuSeconds(host.process.pid!);
        await wait(idleSeconds * 1000);
        cpuSecondsPerMinute = ((treeCpuSeconds(host.process.pid!) - before) * 60) / idleSeconds;
      }
    } finally {
      await host.stop();
    }
  }
  return { firstFrameMs: median(starts), rssMb, cpuSecondsPerMinute };
}

async function waitForFirstPaint(session: Parameters<typeof waitForPage>[0]) {
  await session.executeAsync(
    `const done = arguments[arguments.length - 1];
     const check = () => performance.getEntriesByName('first-contentful-paint').length ? done(true) : setTimeout(check, 20);
     check();`,
  );
}

const workingPhase = `localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() + 1800000, durationMs: 1800000, step: 0 }));
  location.reload();`;

it('prints the host figures', { timeout: 3600000 }, async () => {
  const rows: Array<[string, Figures]> = [];
  for (const [mode, env] of [
    ['compositing on', {}],
    ['compositing off', { WEBKIT_DISABLE_COMPOSITING_MODE: '1' }],
  ] as const) {
    const scenarios: Array<[string, string | undefined, string | undefined, boolean]> = [
      [`bare window, ${mode}`, bare, undefined, false],
      [`limberly idle, ${mode}`, undefined, undefined, false],
      [`limberly working, ${mode}`, undefined, workingPhase, false],
      [`limberly working hidden, ${mode}`, undefined, workingPhase, true],
    ];
    for (const [name, binary, setup, hidden] of scenarios) {
      if (name.includes(only)) rows.push([name, await measure(binary, env, setup, hidden)]);
    }
  }
  console.log(`\nhost figures (CPU over ${idleSeconds} s, all processes of the program):`);
  for (const [name, f] of rows) {
    console.log(
      `  ${name.padEnd(34)} first frame ${f.firstFrameMs.toFixed(0).padStart(5)} ms  ` +
        `memory ${f.rssMb.toFixed(0).padStart(4)} MB  CPU ${f.cpuSecondsPerMinute.toFixed(2)} s/min`,
    );
  }
});

// CPU of a working day kept in the tray: limberly in the working phase with its window closed
// (hidden by the program itself, the tray's label counting the minutes; after the grace period,
// shortened here, the small tray process in its place), next to the bare WebKit window unmapped
// and to limberly hidden the same way without a tray, in the same run, taking turns. Prints
// figures; asserts nothing.
//   dbus-run-session -- xvfb-run -a -s "-screen 0 1400x900x24" npx vitest run --project bench-host e2e/bench/tray.bench-run.ts
// BENCH_SECONDS sets each CPU window (default 60), BENCH_RUNS the turns (default 3). The measured
// runs have no driver attached; one run with a driver before them stores the setting and the phase.
import { type ChildProcess, execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, it } from 'vitest';
import { hostBinary, instanceFor, startHost, waitForPage } from '../support/desktop-host';
import { eventually, startPrivateBus } from '../support/fake-notifications';
import { type FakeTray, startFakeTray } from '../support/fake-tray';
import { repoRoot } from '../support/ports';
import { treeCpuNs } from '../support/process-tree';

// Built by scripts/bench-host.sh (from scripts/bench/bare-window.c).
const bare = fileURLToPath(new URL('build/bench/bare-window', repoRoot));
const closeWindow = fileURLToPath(new URL('build/host/close-window', repoRoot));
const seconds = Number(process.env.BENCH_SECONDS ?? 60);
const runs = Number(process.env.BENCH_RUNS ?? 3);
const home = mkdtempSync(join(tmpdir(), 'limberly-tray-bench-'));
afterAll(() => rmSync(home, { recursive: true, force: true }));

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;

/** Unmaps the process's windows once it has shown them, as a window manager does to a minimized one. */
async function unmapWindows(pid: number): Promise<void> {
  const ids = await eventually(() => {
    try {
      return execFileSync('xdotool', ['search', '--onlyvisible', '--pid', String(pid)], { encoding: 'utf8' })
        .split('\n')
        .filter(Boolean);
    } catch {
      return undefined; // none shown yet
    }
  }, 'a window of the process');
  for (const id of ids!) execFileSync('xdotool', ['windowunmap', id]);
}

/** CPU ms per minute of the whole tree over the window, after start-up has settled. */
async function cpuPerMinute(pid: number): Promise<number> {
  await wait(5000);
  const before = treeCpuNs(pid);
  await wait(seconds * 1000);
  return ((treeCpuNs(pid) - before) / 1e6) * (60 / seconds);
}

async function stop(child: ChildProcess): Promise<void> {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const ended = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  await ended;
}

it('prints the CPU of the working phase kept in the tray', { timeout: 3600000 }, async () => {
  const bus = await startPrivateBus(home);
  await bus.startServer();
  const env = {
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    DBUS_SESSION_BUS_ADDRESS: bus.address,
  };
  const programEnv = { ...process.env, NO_AT_BRIDGE: '1', ...env, LIMBERLY_INSTANCE: instanceFor(env) };

  // Four hours of working period, and the setting on, stored once.
  const seeding = await startHost(env);
  await waitForPage(seeding.session);
  await seeding.session.execute(
    `localStorage.setItem('lb.settings', JSON.stringify({ workMinutes: 240, keepInTray: true }));
     localStorage.setItem('lb.timer', JSON.stringify({ phase: 'working', endsAt: Date.now() + 14400000, durationMs: 14400000 }));`,
  );
  await seeding.stop();

  const figures: Record<string, number[]> = { bare: [], tray: [], unmapped: [] };
  const children: ChildProcess[] = [];
  const trays: FakeTray[] = [];
  try {
    for (let run = 0; run < runs; run++) {
      const window = spawn(bare, [], { env: { ...process.env, ...env }, stdio: 'ignore' });
      children.push(window);
      await unmapWindows(window.pid!);
      figures.bare!.push(await cpuPerMinute(window.pid!));
      await stop(window);

      // Closed by the user, kept in the tray.
      const tray: FakeTray = await startFakeTray(bus.address);
      trays.push(tray);
      const program = spawn(hostBinary, [], { env: { ...programEnv, LIMBERLY_TRAY_GRACE_MS: '2000' }, stdio: 'ignore' });
      children.push(program);
      await eventually(async () => (await tray.props()).tooltip.startsWith('Next break in'), 'the tray shows the period');
      execFileSync(closeWindow, [String(program.pid)]);
      await eventually(async () => (await tray.menu())[0] === 'Show window', 'the window is hidden');
      await eventually(
        () => readFileSync(`/proc/${program.pid}/comm`, 'utf8').trim() === 'limberly-tray',
        'the tray process takes over',
      );
      figures.tray!.push(await cpuPerMinute(program.pid!));
      await stop(program);
      await tray.stop();

      // The same phase hidden without a tray: what the tray itself adds.
      const plain = spawn(hostBinary, [], { env: programEnv, stdio: 'ignore' });
      children.push(plain);
      await unmapWindows(plain.pid!);
      figures.unmapped!.push(await cpuPerMinute(plain.pid!));
      await stop(plain);
    }
  } finally {
    await Promise.all(children.map(stop));
    await Promise.all(trays.map((tray) => tray.stop()));
    await bus.stop();
  }

  const line = (name: string, values: number[]) =>
    `  ${name.padEnd(44)} median ${median(values).toFixed(0).padStart(4)} ms/min  ` +
    `(${values.map((v) => v.toFixed(0)).join(', ')})`;
  const bareMedian = median(figures.bare!);
  console.log(`\nCPU per minute, whole process tree, ${runs} runs of ${seconds} s each:`);
  console.log(line('bare window, unmapped', figures.bare!));
  console.log(line('limberly working, closed into the tray process', figures.tray!));
  console.log(line('limberly working, unmapped, no tray', figures.unmapped!));
  console.log(
    `  tray / bare: ${(median(figures.tray!) / bareMedian).toFixed(2)} (budget 2.00); ` +
      `unmapped / bare: ${(median(figures.unmapped!) / bareMedian).toFixed(2)}`,
  );
});

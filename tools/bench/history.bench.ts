// The history dialog's figures without a browser, over ten years of use: 70 000 log entries.
// Run: npx vitest bench --run --project unit tools/bench/history.bench.ts
// The dialog's opening in a real browser (figures and first paint) is timed by
// e2e/bench/history-dialog.bench-run.ts.

import { bench, describe } from 'vitest';
import { exerciseResolver, historyFigures, logCsv } from '../../ui/library/history-model';
import { benchLog, benchSets, BENCH_NOW } from './history-fixture';

const log = benchLog();
const resolve = () => exerciseResolver(benchSets(), [], 'en');

{
  const t0 = performance.now();
  historyFigures(log, BENCH_NOW, resolve());
  const t1 = performance.now();
  console.log(`cold, first run: the dialog's figures over ${log.length} entries: ${(t1 - t0).toFixed(2)} ms`);
}

describe(`history over ${log.length} entries`, () => {
  bench('every figure of the dialog', () => {
    historyFigures(log, BENCH_NOW, resolve());
  });
  bench('the log as CSV', () => {
    logCsv(log, resolve(), 'Deleted exercise');
  });
});

// How the exercise log scales with years of use: the series tally with the choice of the next
// exercise (done at start and at every step end), reading the log at start, and one append
// (read the stored log, add the entry, write it back), in the usual case and after the stored
// text changed behind the program's back.
// Run: npx vitest bench --run --project unit tools/bench/series.bench.ts
// The store here is in memory; a web view's storage adds its own cost of moving the text.

import { bench, describe } from 'vitest';
import { dayKey } from '../../ui/core/day-key';
import {
  appendLogEntry,
  loadExerciseLog,
  makeLogEntry,
  nextUndoneIndex,
  tallySeries,
  type LogEntry,
} from '../../ui/core/exercise-log';
import { LocalStore, MemoryStorage, STORE_KEYS } from '../../ui/core/local-store';
import { setEntryIds } from '../../ui/library/exercise-sets';

const SIZES = [1_000, 10_000, 50_000];
const ids = setEntryIds('back_day', []);
const now = new Date(2026, 5, 15, 15, 0).getTime();

/** `size` done entries, 16 a day at 20-minute steps, the newest today. */
function makeLog(size: number): LogEntry[] {
  const log: LogEntry[] = [];
  for (let i = size - 1; i >= 0; i--) {
    const day = Math.floor(i / 16);
    const time = new Date(2026, 5, 15 - day, 9, 0).getTime() + (15 - (i % 16)) * 20 * 60_000;
    log.push(makeLogEntry(ids[i % ids.length]!, Math.min(time, now)));
  }
  return log;
}

for (const size of SIZES) {
  const log = makeLog(size);
  const text = JSON.stringify(log);
  const storage = new MemoryStorage({ [STORE_KEYS.stats]: text });
  const store = new LocalStore(storage);
  const seriesStart = new Date(now - 3 * 3_600_000).toISOString();
  const entry = makeLogEntry(ids[0]!, now);

  {
    const t0 = performance.now();
    loadExerciseLog(store);
    const t1 = performance.now();
    appendLogEntry(entry, store);
    const t2 = performance.now();
    storage.setItem(STORE_KEYS.stats, text);
    console.log(
      `${size} entries (${(text.length / 1e6).toFixed(2)} MB), first run: load ${(t1 - t0).toFixed(2)} ms, then one append ${(t2 - t1).toFixed(2)} ms`,
    );
  }

  describe(`log of ${size} entries`, () => {
    bench('tallySeries + nextUndoneIndex', () => {
      tallySeries(log, seriesStart, dayKey(now));
      nextUndoneIndex(ids, 5, log, seriesStart, now);
    });

    // A fresh store each time, as at start: nothing is known of the stored text yet.
    bench('load at start (parse + read)', () => {
      loadExerciseLog(new LocalStore(storage));
    });

    // The machine's yardstick: what parsing the same text costs on its own.
    bench('JSON.parse of the stored text alone', () => {
      JSON.parse(text);
    });

    // The usual case: the stored text is the one the last append wrote.
    bench('appendLogEntry', () => {
      appendLogEntry(entry, store);
    });

    // After the stored text changed behind the program's back (another instance, a failed
    // write), the append has to parse it: the cost of the first append after start is lower,
    // since loading at start leaves the log known.
    bench('appendLogEntry, stored text changed', () => {
      storage.setItem(STORE_KEYS.stats, `${text} `);
      appendLogEntry(entry, store);
    });
  });
}

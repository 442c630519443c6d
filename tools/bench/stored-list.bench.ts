// What reading back a damaged log costs: five years of entries (about 18,000) with one bad
// byte, salvaged record by record. It runs once, at the first read after the damage.
// Run: npx vitest bench --run --project unit tools/bench/stored-list.bench.ts

import { bench, describe } from 'vitest';
import { makeLogEntry, readLog } from '../../ui/core/exercise-log';
import { readListText } from '../../ui/core/stored-list';

const START = Date.UTC(2021, 0, 1);
const entries = Array.from({ length: 18000 }, (_, i) => makeLogEntry(`exercise_${i % 135}`, START + i * 2 * 3600000));
const intact = JSON.stringify(entries);
// One closing brace lost in the middle, and the list's last bracket.
const middle = intact.indexOf('}', intact.length / 2);
const damaged = intact.slice(0, middle) + intact.slice(middle + 1, -1);
const isEntry = (value: unknown) => readLog([value]).length > 0;

console.log(
  `log of ${entries.length} entries, ${(intact.length / 1024).toFixed(0)} KiB: ` +
    `${readListText(damaged, isEntry).list.length} entries salvaged from the damaged text`,
);

describe('stored list', () => {
  bench('parse the intact log', () => {
    readListText(intact, isEntry);
  });
  bench('salvage the damaged log', () => {
    readListText(damaged, isEntry);
  });
});

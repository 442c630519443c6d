// Ten years of use as the history benchmarks see it: 70 000 entries, about nineteen a day on
// most days, from built-in sets, a custom set and a set deleted since, one skip in ten.
import type { LogEntry } from '../../ui/core/exercise-log';
import type { CustomSet } from '../../ui/library/exercise-sets';

export const BENCH_NOW = Date.UTC(2026, 4, 20, 16, 0);
export const BENCH_ENTRIES = 70_000;
const DAY = 86_400_000;
const CATALOG = ['neck_rolls', 'shoulder_rolls', 'squats', 'plank', 'calf_raises', 'chin_tucks', 'wall_sit', 'lunges'];

export function benchSets(): CustomSet[] {
  return [
    {
      id: 'set_bench',
      name: 'Mine',
      description: '',
      color: 'teal',
      perBreak: 2,
      createdAt: '',
      updatedAt: '',
      exercises: Array.from({ length: 8 }, (_, i) => ({
        id: `ex_bench_${i}`,
        name: `Own exercise ${i}`,
        description: '',
        ...(i % 2 ? { catalogId: CATALOG[i]! } : { muscles: { view: 'back' as const, main: ['traps' as const], extra: ['lats' as const] } }),
      })),
    },
  ];
}

export function benchLog(count = BENCH_ENTRIES): LogEntry[] {
  const days = 3650;
  const perDay = count / days;
  const start = BENCH_NOW - days * DAY;
  return Array.from({ length: count }, (_, i) => {
    const day = Math.floor(i / perDay);
    const within = i - day * perDay;
    const at = start + day * DAY + 8 * 3_600_000 + Math.floor((within / perDay) * 10 * 3_600_000);
    const pick = i % 10;
    const exerciseId = pick < 6 ? CATALOG[i % CATALOG.length]! : pick < 9 ? `ex_bench_${i % 8}` : `ex_deleted_${i % 3}`;
    return { exerciseId, status: i % 10 === 3 ? 'skipped' : 'done', at: new Date(at).toISOString() };
  });
}

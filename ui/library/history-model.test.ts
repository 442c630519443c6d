import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { dayKey } from '../core/day-key';
import type { LogEntry } from '../core/exercise-log';
import type { CustomSet } from './exercise-sets';
import {
  csvField,
  doneByDay,
  exerciseResolver,
  historyFigures,
  lastDays,
  logCsv,
  streaks,
  topExercises,
  weekGrid,
} from './history-model';
import type { UserExercise } from './user-exercises';

// Days turn on the local clock, so the cases run in a zone with daylight saving time.
const previousZone = process.env.TZ;
beforeAll(() => {
  process.env.TZ = 'Europe/Berlin';
});
afterAll(() => {
  if (previousZone === undefined) delete process.env.TZ;
  else process.env.TZ = previousZone;
});

/** A moment on the local clock: [year, month 1-12, day, hour, minute]. */
const local = (y: number, mo: number, d: number, h = 12, mi = 0) => new Date(y, mo - 1, d, h, mi).getTime();
const done = (exerciseId: string, at: number, status: LogEntry['status'] = 'done'): LogEntry => ({
  exerciseId,
  status,
  at: new Date(at).toISOString(),
});

const customSets: CustomSet[] = [
  {
    id: 'set_1',
    name: 'Mine',
    description: '',
    color: 'teal',
    perBreak: 1,
    createdAt: '',
    updatedAt: '',
    exercises: [
      { id: 'ex_own', name: 'Old name', description: '', userExerciseId: 'ux_1' },
      { id: 'ex_linked', name: 'Kniebeugen', description: '', catalogId: 'squats' },
      { id: 'ex_plain', name: 'Wiggle, "free"', description: '', muscles: { view: 'back', main: ['traps'] } },
      { id: 'ex_bare', name: 'Just walk', description: '' },
    ],
  },
];
const userExercises = [
  {
    id: 'ux_1',
    areas: [],
    kinds: [],
    equipment: [],
    muscles: { view: 'front', main: ['biceps'], extra: ['forearms', 'biceps'] },
    text: { name: 'Curls', short: '', setup: '', steps: [], breathing: '', mistakes: [] },
    createdAt: '',
    updatedAt: '',
  },
] satisfies UserExercise[];
const resolve = exerciseResolver(customSets, userExercises, 'ru');

describe('history days', () => {
  it.each<[string, number, string]>([
    ['03:59 counts for the evening before', local(2024, 5, 10, 3, 59), '2024-05-09'],
    ['04:00 begins the day', local(2024, 5, 10, 4, 0), '2024-05-10'],
    ['spring forward: 03:30 exists only as 03:30 CEST, still the day before', local(2024, 3, 31, 3, 30), '2024-03-30'],
    ['spring forward: 04:00 begins the day though only three hours passed since midnight', local(2024, 3, 31, 4, 0), '2024-03-31'],
    ['fall back: 03:30, five hours after midnight, is still the day before', local(2024, 10, 27, 3, 30), '2024-10-26'],
    ['fall back: 04:00', local(2024, 10, 27, 4, 0), '2024-10-27'],
  ])('%s', (_name, at, day) => {
    // Surrounded by entries of other days, so the once-per-day shortcut is crossed both ways.
    const log = [done('squats', at - 86_400_000 * 3), done('squats', at), done('squats', at + 86_400_000 * 3)];
    expect(doneByDay(log).get(day)).toBe(1);
  });

  it('puts every entry of two years, across four clock changes, in the day the program’s own day rule gives', () => {
    // Every 53 minutes: entries land on both sides of 04:00 and of each change of the clock.
    const log = Array.from({ length: (2 * 366 * 24 * 60) / 53 }, (_, i) => done('squats', local(2023, 1, 1, 0, i * 53)));
    const expected = new Map<string, number>();
    for (const entry of log) expected.set(dayKey(entry.at), (expected.get(dayKey(entry.at)) ?? 0) + 1);
    expect(doneByDay(log)).toEqual(expected);
  });

  it('counts done steps only, and an entry out of time order in its own day', () => {
    const log = [
      done('squats', local(2024, 5, 10, 9)),
      done('plank', local(2024, 5, 10, 10), 'skipped'),
      done('squats', local(2024, 5, 11, 9)),
      done('squats', local(2024, 5, 10, 11)),
    ];
    expect(Object.fromEntries(doneByDay(log))).toEqual({ '2024-05-10': 2, '2024-05-11': 1 });
  });

  it('lists the last seven days across the autumn clock change, oldest first', () => {
    const counts = new Map([['2024-10-27', 3], ['2024-10-22', 1], ['2024-10-21', 9]]);
    expect(lastDays(counts, '2024-10-28', 7)).toEqual([
      { day: '2024-10-22', done: 1 },
      { day: '2024-10-23', done: 0 },
      { day: '2024-10-24', done: 0 },
      { day: '2024-10-25', done: 0 },
      { day: '2024-10-26', done: 0 },
      { day: '2024-10-27', done: 3 },
      { day: '2024-10-28', done: 0 },
    ]);
  });

  it('lays twelve weeks out Monday first, ending at today, shaded by quarters of the busiest day', () => {
    // 2024-05-15 is a Wednesday.
    const counts = new Map([['2024-05-15', 8], ['2024-05-13', 2], ['2024-02-26', 1], ['2024-02-25', 50]]);
    const grid = weekGrid(counts, '2024-05-15', 12);
    expect(grid).toHaveLength(12);
    expect(grid[0]![0]!.day).toBe('2024-02-26');
    expect(grid.slice(0, 11).every((week) => week.length === 7)).toBe(true);
    expect(grid[11]!.map((cell) => [cell.day, cell.level])).toEqual([
      ['2024-05-13', 1],
      ['2024-05-14', 0],
      ['2024-05-15', 4],
    ]);
    // A busy day before the grid does not flatten the shades inside it.
    expect(grid[0]![0]!.level).toBe(1);
  });
});

describe('streaks', () => {
  const days = (...keys: string[]) => new Map(keys.map((key) => [key, 1]));
  it.each<[string, Map<string, number>, string, { current: number; longest: number }]>([
    ['no log', new Map(), '2024-05-10', { current: 0, longest: 0 }],
    ['today only', days('2024-05-10'), '2024-05-10', { current: 1, longest: 1 }],
    ['today not yet done keeps yesterday’s run', days('2024-05-08', '2024-05-09'), '2024-05-10', { current: 2, longest: 2 }],
    ['a missed day ends the run', days('2024-05-07', '2024-05-08'), '2024-05-10', { current: 0, longest: 2 }],
    [
      'a gap between runs; the longer one is older',
      days('2024-04-28', '2024-04-29', '2024-04-30', '2024-05-01', '2024-05-09', '2024-05-10'),
      '2024-05-10',
      { current: 2, longest: 4 },
    ],
    ['across a month and a year end', days('2023-12-30', '2023-12-31', '2024-01-01'), '2024-01-01', { current: 3, longest: 3 }],
    ['across the spring clock change', days('2024-03-30', '2024-03-31', '2024-04-01'), '2024-04-01', { current: 3, longest: 3 }],
    ['a day with only skips is no day', new Map([['2024-05-09', 1], ['2024-05-10', 0]]), '2024-05-10', { current: 1, longest: 1 }],
    ['days after today (a clock set back) are left out', days('2024-05-10', '2024-05-11', '2024-05-12'), '2024-05-10', { current: 1, longest: 1 }],
  ])('%s', (_name, counts, today, expected) => {
    expect(streaks(counts, today)).toEqual(expected);
  });
});

describe('names and muscles of logged ids', () => {
  it.each<[string, string, { name: string; key: string; main?: string[] } | undefined]>([
    ['a catalog id, in the current language', 'squats', { key: 'catalog:squats', name: 'Приседания', main: ['quads'] }],
    ['an entry linked to an own exercise', 'ex_own', { key: 'own:ux_1', name: 'Curls', main: ['biceps'] }],
    ['an entry linked to the catalog', 'ex_linked', { key: 'catalog:squats', name: 'Приседания', main: ['quads'] }],
    ['an entry with muscles of its own', 'ex_plain', { key: 'entry:ex_plain', name: 'Wiggle, "free"', main: ['traps'] }],
    ['an entry without muscles', 'ex_bare', { key: 'entry:ex_bare', name: 'Just walk' }],
    ['an id of a deleted set', 'ex_gone', undefined],
  ])('%s', (_name, id, expected) => {
    const found = resolve(id);
    if (!expected) return expect(found).toBeUndefined();
    expect(found).toMatchObject({ key: expected.key, name: expected.name });
    expect(found?.muscles?.main).toEqual(expected.main);
  });

  it('weighs main muscles fully and assisting ones half, over the last 7 and 30 days', () => {
    const now = local(2024, 5, 20, 15);
    const log = [
      done('squats', local(2024, 4, 20, 9)), // 31 days back: outside both periods
      done('ex_plain', local(2024, 5, 1, 9)), // in the 30 days only
      done('squats', local(2024, 5, 18, 9)),
      done('ex_linked', local(2024, 5, 19, 9)),
      done('ex_own', local(2024, 5, 20, 9)),
      done('ex_gone', local(2024, 5, 20, 10)),
      done('squats', local(2024, 5, 20, 11), 'skipped'),
    ];
    const figures = historyFigures(log, now, resolve);
    const weights = (work: typeof figures.body7) => Object.fromEntries(work.worked.map((m) => [m.muscle, m.weight]));
    // Squats: quads main, adductors and abs assisting; curls name the biceps as both: main wins.
    expect(weights(figures.body7)).toEqual({ quads: 2, biceps: 1, adductors: 1, abs: 1, forearms: 0.5 });
    expect(weights(figures.body30)).toEqual({ quads: 2, biceps: 1, adductors: 1, abs: 1, traps: 1, forearms: 0.5 });
    expect(figures.body7.levels.get('quads')).toBe(4);
    expect(figures.body7.levels.get('forearms')).toBe(1);
    expect(figures.body7.notWorked).toContain('traps');
    expect(figures.body7.notWorked).not.toContain('quads');
    // The deleted exercise counts in the day, not in the muscles.
    expect(figures.week.at(-1)).toEqual({ day: '2024-05-20', done: 2 });
    expect(figures.streaks).toEqual({ current: 3, longest: 3 });
  });

  it('lists the top exercises with the same exercise counted once, whichever set logged it, and deleted ones together', () => {
    const at = local(2024, 5, 20);
    const log = ['squats', 'ex_linked', 'ex_gone', 'ex_gone2', 'ex_gone', 'ex_own', 'ex_bare', 'ex_plain', 'squats'].map((id) =>
      done(id, at),
    );
    expect(topExercises(log, resolve, 4)).toEqual([
      { key: 'catalog:squats', name: 'Приседания', done: 3 },
      { key: null, name: null, done: 3 },
      { key: 'own:ux_1', name: 'Curls', done: 1 },
      { key: 'entry:ex_bare', name: 'Just walk', done: 1 },
    ]);
  });

  it('shows an empty log as empty, every muscle unworked', () => {
    const figures = historyFigures([], local(2024, 5, 20), resolve);
    expect(figures.empty).toBe(true);
    expect(figures.body30.worked).toEqual([]);
    expect(figures.body30.notWorked).toHaveLength(figures.body30.muscles.length);
    expect(figures.streaks).toEqual({ current: 0, longest: 0 });
  });
});

describe('CSV', () => {
  it.each<[string, string, string]>([
    ['plain', 'Squats', 'Squats'],
    ['a comma', 'Wiggle, free', '"Wiggle, free"'],
    ['quotes', 'The "best" one', '"The ""best"" one"'],
    ['a line break', 'Two\nlines', '"Two\nlines"'],
    ['a carriage return', 'Two\r\nlines', '"Two\r\nlines"'],
    ['a formula', '=HYPERLINK("x")', `"'=HYPERLINK(""x"")"`],
    ['a leading plus, minus or at', '-1', "'-1"],
    ['Cyrillic', 'Приседания', 'Приседания'],
  ])('quotes %s', (_name, value, field) => {
    expect(csvField(value)).toBe(field);
  });

  it('writes one row per entry with local date and time, the name in the current language and the status', () => {
    const log = [
      done('squats', local(2024, 5, 10, 2, 5)),
      done('ex_plain', local(2024, 5, 10, 9, 30), 'skipped'),
      done('ex_gone', local(2024, 5, 10, 23, 59)),
    ];
    expect(logCsv(log, resolve, 'Удалённое упражнение')).toBe(
      '\uFEFFdate,time,exercise_id,exercise,status\r\n' +
        '2024-05-10,02:05:00,squats,Приседания,done\r\n' +
        '2024-05-10,09:30:00,ex_plain,"Wiggle, ""free""",skipped\r\n' +
        '2024-05-10,23:59:00,ex_gone,Удалённое упражнение,done\r\n',
    );
  });
});

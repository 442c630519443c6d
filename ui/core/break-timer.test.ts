import { describe, expect, it } from 'vitest';
import {
  BreakTimer,
  HIDDEN_CHECK_MS,
  LONGEST_MS,
  PHASES,
  restoreTimerState,
  TICK_MS,
  type BreakTimerInputs,
  type TimerState,
} from './break-timer';
import { LocalStore, MemoryStorage, STORE_KEYS, type StorageBackend } from './local-store';
import { ManualClock } from './manual-clock';

const T0 = Date.UTC(2026, 0, 5, 9, 0, 0);
const WORK = 1800000;
const STEP = 40000;

interface Setup {
  stored?: object;
  inputs?: Partial<BreakTimerInputs>;
  backend?: StorageBackend;
  /** Wall clock ahead of the scheduler's time, as when the page's timers run late. */
  skew?: () => number;
}

function setup({ stored, inputs, backend, skew }: Setup = {}) {
  const clock = new ManualClock(T0);
  const storage = new MemoryStorage(stored ? { [STORE_KEYS.timer]: JSON.stringify(stored) } : {});
  const calls: string[] = [];
  const timer: BreakTimer = new BreakTimer(
    {
      workMs: WORK,
      exerciseMs: STEP,
      perBreak: 3,
      autoWork: false,
      onBreak: () => calls.push(`break in ${timer.state.phase}`),
      // The step that ends is still the record when the owner hears of it.
      onExerciseEnd: (last) => calls.push(`end ${timer.state.step} ${last}`),
      ...inputs,
    },
    { store: new LocalStore(backend ?? storage), clock: skew ? { now: () => clock.now() + skew() } : clock, scheduler: clock },
  );
  timer.start();
  const saved = () => JSON.parse(storage.items.get(STORE_KEYS.timer) ?? 'null') as TimerState | null;
  return { clock, storage, calls, timer, saved };
}

const records: Record<string, TimerState> = {
  idle: { phase: 'idle', endsAt: null, durationMs: 0 },
  working: { phase: 'working', endsAt: T0 + 5000, durationMs: WORK },
  alert: { phase: 'alert', endsAt: null, durationMs: 0 },
  snoozed: { phase: 'snoozed', endsAt: T0 + 5000, durationMs: 60000 },
  exercising: { phase: 'exercising', endsAt: T0 + 5000, durationMs: STEP, step: 1 },
  back: { phase: 'back', endsAt: null, durationMs: 0 },
};

describe('transitions', () => {
  type Trigger = 'startWork' | 'go' | 'snooze' | 'stop' | 'finishExercise' | 'runs out';
  interface Row {
    from: TimerState;
    trigger: Trigger;
    inputs?: Partial<BreakTimerInputs>;
    /** The record expected, given the moment of the transition. */
    to: (now: number) => TimerState;
    calls: string[];
  }
  const anyPhase = (trigger: Trigger, to: Row['to']): Row[] =>
    PHASES.map((phase) => ({ from: records[phase]!, trigger, to, calls: [] }));
  const step = (k: number, perBreak: number, autoWork = false) => ({
    from: { ...records.exercising!, step: k },
    inputs: { perBreak, autoWork },
  });

  const rows: Row[] = [
    ...anyPhase('startWork', (now) => ({ phase: 'working', endsAt: now + WORK, durationMs: WORK })),
    ...anyPhase('go', (now) => ({ phase: 'exercising', endsAt: now + STEP, durationMs: STEP, step: 0 })),
    ...anyPhase('snooze', (now) => ({ phase: 'snoozed', endsAt: now + 180000, durationMs: 180000 })),
    ...anyPhase('stop', () => records.idle!),
    { from: records.working!, trigger: 'runs out', to: () => records.alert!, calls: ['break in alert'] },
    { from: records.snoozed!, trigger: 'runs out', to: () => records.alert!, calls: ['break in alert'] },
    ...(['runs out', 'finishExercise'] as const).flatMap((trigger): Row[] => [
      {
        ...step(0, 3),
        trigger,
        to: (now) => ({ phase: 'exercising', endsAt: now + STEP, durationMs: STEP, step: 1 }),
        calls: ['end 0 false'],
      },
      { ...step(2, 3, true), trigger, to: (now) => ({ phase: 'working', endsAt: now + WORK, durationMs: WORK }), calls: ['end 2 true'] },
      { ...step(2, 3, false), trigger, to: () => records.back!, calls: ['end 2 true'] },
      { ...step(0, 1, false), trigger, to: () => records.back!, calls: ['end 0 true'] },
      // A set that shrank mid-break: a step past the new end is the last.
      { ...step(3, 2, false), trigger, to: () => records.back!, calls: ['end 3 true'] },
    ]),
  ];

  it.each(rows)('$from.phase $from.step --$trigger--> ', ({ from, trigger, inputs, to, calls: expected }) => {
    const { clock, timer, calls, saved } = setup({ stored: from, inputs });
    clock.advance(1000);
    let now = clock.now();
    if (trigger === 'runs out') {
      now = from.endsAt!;
      clock.advance(now - clock.now());
    } else if (trigger === 'snooze') timer.snooze(180000);
    else timer[trigger]();

    expect(timer.state).toEqual(to(now));
    expect(saved()).toEqual(to(now));
    expect(calls).toEqual(expected);
    expect(timer.view.remainingMs).toBe(to(now).durationMs);
  });

  it('finishExercise outside a break ends nothing', () => {
    for (const phase of ['idle', 'working', 'alert', 'snoozed', 'back'] as const) {
      const { timer, calls } = setup({ stored: records[phase] });
      timer.finishExercise();
      expect(timer.state).toEqual(records[phase]);
      expect(calls).toEqual([]);
    }
  });
});

describe('a break cycle against the clock', () => {
  it('runs a default break of three 40 s steps, each callback before its next record', () => {
    const { clock, timer, calls } = setup();
    timer.go();
    clock.advance(STEP - 1);
    expect(calls).toEqual([]);
    clock.advance(1);
    expect(calls).toEqual(['end 0 false']);
    clock.advance(2 * STEP);
    expect(calls).toEqual(['end 0 false', 'end 1 false', 'end 2 true']);
    expect(timer.state).toEqual(records.back);
  });

  it('finishExercise mid-break starts the next step with a full length from now', () => {
    const { clock, timer, calls } = setup();
    timer.go();
    clock.advance(STEP + 10000);
    timer.finishExercise();
    expect(calls).toEqual(['end 0 false', 'end 1 false']);
    expect(timer.state).toEqual({ phase: 'exercising', endsAt: clock.now() + STEP, durationMs: STEP, step: 2 });
    clock.advance(STEP - 1);
    expect(timer.state.step).toBe(2);
  });

  it('raises the break again when a snooze runs out', () => {
    const { clock, timer, calls } = setup({ stored: records.alert });
    timer.snooze(180000);
    clock.advance(179999);
    expect(timer.view.phase).toBe('snoozed');
    clock.advance(1);
    expect(timer.view.phase).toBe('alert');
    expect(calls).toEqual(['break in alert']);
  });

  it('keeps the end of a running period when the inputs change', () => {
    const { clock, timer, calls } = setup();
    timer.startWork();
    const end = T0 + WORK;
    clock.advance(WORK - 1200000);
    timer.setInputs({ workMs: 600000 });
    expect(timer.state).toEqual({ phase: 'working', endsAt: end, durationMs: WORK });
    clock.advance(1199999);
    expect(calls).toEqual([]);
    clock.advance(1);
    expect(calls).toEqual(['break in alert']);
    timer.startWork();
    expect(timer.state.durationMs).toBe(600000);
  });

  it('ticks four times a second only while a phase is timed', () => {
    const { clock, timer } = setup();
    let updates = 0;
    timer.subscribe(() => updates++);
    clock.advance(10000);
    expect(updates).toBe(0);
    expect(clock.pending()).toEqual({ once: 0, repeating: 0 });

    timer.startWork();
    updates = 0;
    clock.advance(1000);
    expect(updates).toBe(4);
    expect(timer.view.remainingMs).toBe(WORK - 1000);
    expect(timer.view.progress).toBeCloseTo(1000 / WORK);
    expect(clock.pending()).toEqual({ once: 1, repeating: 1 });

    clock.advance(WORK);
    expect(timer.view).toMatchObject({ phase: 'alert', remainingMs: 0, progress: 0 });
    expect(clock.pending()).toEqual({ once: 0, repeating: 0 });
  });

  it('stops ticking while hidden, catches up when shown, and still calls the break on time', () => {
    const { clock, timer, calls } = setup();
    timer.startWork();
    let updates = 0;
    timer.subscribe(() => updates++);

    // Hidden, only the wall-clock check repeats, and it tells nobody while nothing changes.
    timer.setVisible(false);
    expect(clock.pending()).toEqual({ once: 1, repeating: 1 });
    clock.advance(60000);
    expect(updates).toBe(0);

    timer.setVisible(true);
    expect(updates).toBe(1);
    expect(timer.view.remainingMs).toBe(WORK - 60000);
    expect(clock.pending()).toEqual({ once: 1, repeating: 1 });

    timer.setVisible(false);
    clock.advance(WORK);
    expect(calls).toEqual(['break in alert']);
    expect(timer.view.phase).toBe('alert');
  });

  it('ends a phase at the first tick that finds it run out, before the wake-up, and only once', () => {
    let skew = 0;
    const { clock, timer, calls } = setup({ skew: () => skew });
    timer.startWork();
    skew = WORK + 60000;
    clock.advance(250);
    expect(timer.view).toMatchObject({ phase: 'alert', remainingMs: 0 });
    clock.advance(WORK);
    expect(calls).toEqual(['break in alert']);
  });

  it('goes on in memory when storage refuses every write', () => {
    const backend: StorageBackend = {
      getItem: () => null,
      setItem: () => {
        throw new Error('QuotaExceededError');
      },
    };
    const { clock, timer, calls } = setup({ backend });
    timer.startWork();
    clock.advance(WORK);
    expect(calls).toEqual(['break in alert']);
    expect(timer.view.phase).toBe('alert');
  });

  it('completes a step end whose callback throws, and lets a callback that moves the cycle win', () => {
    const failing = setup({
      inputs: {
        onExerciseEnd: () => {
          throw new Error('log full');
        },
      },
    });
    failing.timer.go();
    expect(() => failing.timer.finishExercise()).toThrow('log full');
    expect(failing.timer.state).toMatchObject({ phase: 'exercising', step: 1 });

    const stopping: { timer?: BreakTimer } = {};
    const owner = setup({ inputs: { onExerciseEnd: () => stopping.timer?.stop() } });
    stopping.timer = owner.timer;
    owner.timer.go();
    owner.timer.finishExercise();
    expect(owner.saved()).toEqual(records.idle);
  });
});

describe('restoring at start', () => {
  const hourAgo = T0 - 3600000;

  it.each([
    ['working', { phase: 'working', endsAt: hourAgo, durationMs: WORK }, ['break in alert'], records.alert],
    ['snoozed', { phase: 'snoozed', endsAt: hourAgo, durationMs: 60000 }, ['break in alert'], records.alert],
    [
      'exercising step 0 of 3',
      { phase: 'exercising', endsAt: hourAgo, durationMs: STEP, step: 0 },
      ['end 0 false'],
      { phase: 'exercising', endsAt: T0 + STEP, durationMs: STEP, step: 1 },
    ],
    [
      'exercising without a step',
      { phase: 'exercising', endsAt: hourAgo, durationMs: STEP },
      ['end 0 false'],
      { phase: 'exercising', endsAt: T0 + STEP, durationMs: STEP, step: 1 },
    ],
  ])('a stale %s record ends exactly once', (_name, stored, expectedCalls, expected) => {
    const { clock, timer, calls, saved } = setup({ stored });
    expect(calls).toEqual([]);
    clock.advance(0);
    expect(calls).toEqual(expectedCalls);
    expect(timer.state).toEqual(expected);
    expect(saved()).toEqual(expected);
    clock.advance(STEP - 1);
    expect(calls).toEqual(expectedCalls);
  });

  it.each([
    ['nothing stored', undefined, records.idle],
    ['an unknown phase', { phase: 'napping', endsAt: null, durationMs: 0 }, records.idle],
    ['an alert', records.alert, records.alert],
    ['a back record', records.back, records.back],
  ])('%s is taken silently and written back at once', (_name, stored, expected) => {
    const { clock, timer, calls, saved } = setup({ stored });
    expect(saved()).toEqual(expected);
    clock.advance(3600000);
    expect(timer.state).toEqual(expected);
    expect(calls).toEqual([]);
    expect(clock.pending()).toEqual({ once: 0, repeating: 0 });
  });

  it('continues a working period to its stored end', () => {
    const { clock, timer, calls } = setup({ stored: { phase: 'working', endsAt: T0 + 60000, durationMs: WORK } });
    expect(timer.view.remainingMs).toBe(60000);
    clock.advance(59999);
    expect(calls).toEqual([]);
    clock.advance(1);
    expect(calls).toEqual(['break in alert']);
  });

  it('mends a timed record so that it always ends', () => {
    const now = T0;
    const cases: Array<[string, object, TimerState]> = [
      // The end is lost: the phase counts as run out and ends at once.
      ['no end', { phase: 'working', durationMs: WORK }, { phase: 'working', endsAt: now, durationMs: WORK }],
      ['null end', { phase: 'snoozed', endsAt: null, durationMs: 60000 }, { phase: 'snoozed', endsAt: now, durationMs: 60000 }],
      ['text end', { phase: 'working', endsAt: '2026', durationMs: 'x' }, { phase: 'working', endsAt: now, durationMs: 0 }],
      // The end is known: it stands, and the length becomes the time left.
      ['no length', { phase: 'working', endsAt: now + 5000 }, { phase: 'working', endsAt: now + 5000, durationMs: 5000 }],
      ['negative length', { phase: 'working', endsAt: now - 5, durationMs: -1 }, { phase: 'working', endsAt: now - 5, durationMs: 0 }],
      // Further ahead than its own length: the clock went back since.
      ['end past its length', { phase: 'working', endsAt: now + 9e12, durationMs: WORK }, { phase: 'working', endsAt: now + WORK, durationMs: WORK }],
      ['text step', { phase: 'exercising', endsAt: now + 1, durationMs: STEP, step: 'two' }, { phase: 'exercising', endsAt: now + 1, durationMs: STEP, step: 0 }],
      ['negative step', { phase: 'exercising', endsAt: now + 1, durationMs: STEP, step: -2 }, { phase: 'exercising', endsAt: now + 1, durationMs: STEP, step: 0 }],
      ['fractional step', { phase: 'exercising', endsAt: now + 1, durationMs: STEP, step: 1.5 }, { phase: 'exercising', endsAt: now + 1, durationMs: STEP, step: 1 }],
      // Untimed phases never carry an end, which would arm a wake-up with nothing to do.
      ['alert with an end', { phase: 'alert', endsAt: now + 5, durationMs: 9, step: 2 }, records.alert!],
    ];
    for (const [name, stored, expected] of cases) {
      expect(restoreTimerState(stored as Record<string, unknown>, now), name).toEqual(expected);
    }
  });

  it('gives a working record that lost its end one break, right away', () => {
    const { clock, timer, calls } = setup({ stored: { phase: 'working', endsAt: null, durationMs: WORK } });
    clock.advance(0);
    expect(calls).toEqual(['break in alert']);
    clock.advance(WORK * 2);
    expect(calls).toEqual(['break in alert']);
    expect(timer.state).toEqual(records.alert);
  });
});

describe('the readout, second by second', () => {
  /** The whole seconds the readout shows (rounded up), each time it turns, and when. */
  function turns(timer: BreakTimer, clock: ManualClock) {
    const seen: Array<{ shown: number; late: number }> = [];
    timer.subscribe(() => {
      const left = timer.view.remainingMs;
      const shown = Math.ceil(left / 1000);
      if (seen.at(-1)?.shown !== shown) seen.push({ shown, late: (1000 - (left % 1000)) % 1000 });
    });
    return seen;
  }

  it.each([
    ['runs evenly', 0],
    ['the machine sleeps 10.3 s', 10300],
    ['the clock is set back 4.7 s', -4700],
    ["the page's timers run 1.6 s late", 1600],
    ['the clock moves 1 ms', 1],
  ])('%s: from the next turn on, no second is skipped or shown twice', (_, jump) => {
    const { clock, timer } = setup();
    clock.advance(123); // a start off the second
    timer.startWork();
    const seen = turns(timer, clock);
    clock.advance(5400);
    clock.jump(jump);
    const before = seen.length;
    clock.advance(15000);
    // The turn that finds the jump shows it; every turn after it is the next second, on time.
    const after = seen.slice(before + 1);
    expect(after.length).toBeGreaterThanOrEqual(13);
    after.forEach((turn, i) => {
      if (i > 0) expect(turn.shown).toBe(after[i - 1]!.shown - 1);
      expect(turn.late).toBeLessThan(TICK_MS);
    });
  });
});

describe('sleep and clock changes', () => {
  const HOUR = 3600000;
  const phases = {
    working: { begin: (timer: BreakTimer) => timer.startWork(), calls: ['break in alert'], after: records.alert! },
    snoozed: { begin: (timer: BreakTimer) => timer.snooze(60000), calls: ['break in alert'], after: records.alert! },
    exercising: { begin: (timer: BreakTimer) => timer.go(), calls: ['end 0 false'], after: { phase: 'exercising', step: 1 } },
  };
  const rows = (['working', 'snoozed', 'exercising'] as const).flatMap((phase) =>
    ([true, false] as const).map((visible) => ({ phase, visible, ...phases[phase] })),
  );

  it.each(rows)('a $phase phase that ran out in sleep ends once, visible: $visible', ({ begin, visible, calls: expected, after }) => {
    const { clock, timer, calls, saved } = setup();
    timer.setVisible(visible);
    begin(timer);
    clock.advance(10000);
    // The lid closes for an hour: the wall clock moves on, the page's timers stand still.
    clock.jump(HOUR);
    clock.advance(visible ? 1000 : HIDDEN_CHECK_MS);
    expect(calls).toEqual(expected);
    expect(timer.state).toMatchObject(after);
    expect(saved()).toMatchObject(after);
    // The wake-up armed before the sleep was replaced, so nothing ends twice.
    clock.advance(WORK);
    expect(calls.filter((call) => call === expected[0])).toHaveLength(1);
  });

  it('ends a phase that ran out at once when the page is shown or focused', () => {
    const { clock, timer, calls } = setup();
    timer.setVisible(false);
    timer.startWork();
    clock.jump(HOUR);
    timer.setVisible(true);
    expect(calls).toEqual(['break in alert']);
    timer.snooze(60000);
    clock.jump(HOUR);
    timer.check();
    expect(calls).toEqual(['break in alert', 'break in alert']);
  });

  it.each([
    ['an hour, beyond the length', HOUR, true],
    ['five minutes, within the length', 300000, true],
    ['an hour, hidden', HOUR, false],
  ])('clock set back %s: the readout never exceeds the length, the break comes at zero', (_, back, visible) => {
    const { clock, timer, calls, saved } = setup();
    timer.setVisible(visible);
    timer.startWork();
    let highest = 0;
    timer.subscribe(() => (highest = Math.max(highest, timer.view.remainingMs)));
    clock.advance(600000);
    clock.jump(-back);
    clock.advance(HIDDEN_CHECK_MS);
    const endsAt = timer.state.endsAt!;
    expect(endsAt - clock.now()).toBeLessThanOrEqual(WORK);
    expect(saved()?.endsAt).toBe(endsAt);
    // The wake-up armed before the change comes first; the break waits for the readout.
    clock.advance(endsAt - clock.now() - 1);
    expect(calls).toEqual([]);
    timer.check();
    expect(timer.view.remainingMs).toBe(1);
    clock.advance(1);
    expect(calls).toEqual(['break in alert']);
    expect(highest).toBeLessThanOrEqual(WORK);
  });

  it.each([
    ['working', 1e20, WORK],
    ['working', 10 * 365 * 24 * HOUR, WORK],
    ['snoozed', 1e20, LONGEST_MS.snoozed],
    ['exercising', 1e20, STEP],
    // As long as some settings can give: kept, though the current settings give less.
    ['working', 2 * HOUR, 2 * HOUR],
  ] as const)('restores a %s record of length %d with length %d, and it ends', (phase, stored, expected) => {
    const { clock, timer, calls } = setup({ stored: { phase, endsAt: T0 + stored, durationMs: stored, step: 0 } });
    expect(timer.state).toMatchObject({ phase, endsAt: T0 + expected, durationMs: expected });
    clock.advance(expected);
    expect(calls).toHaveLength(1);
  });
});

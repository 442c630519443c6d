import { afterEach, describe, expect, it } from 'vitest';
import type { TimerState } from '../core/break-timer';
import { LocalStore, MemoryStorage, STORE_KEYS } from '../core/local-store';
import { ManualClock } from '../core/manual-clock';
import { UserExerciseStore } from '../library/user-exercise-store';
import { awayThresholdMs } from './away-rule';
import { BreakCycle } from './break-cycle';

const MORNING = new Date(2026, 5, 15, 10, 0).getTime();
const MINUTE = 60000;

const running: BreakCycle[] = [];
afterEach(() => {
  for (const cycle of running.splice(0)) cycle.dispose();
});

/** A cycle whose tones and notifications land in `calls`, from a stored timer record and settings. */
function setup(timer: TimerState, settings: Record<string, unknown> = {}) {
  const backend = new MemoryStorage({
    [STORE_KEYS.timer]: JSON.stringify(timer),
    [STORE_KEYS.settings]: JSON.stringify(settings),
  });
  const store = new LocalStore(backend);
  const clock = new ManualClock(MORNING);
  const calls: string[] = [];
  const cycle = new BreakCycle({
    store,
    clock,
    scheduler: clock,
    lookup: (key) => key,
    userExercises: new UserExerciseStore(store),
    sounds: {
      playSignal: (pattern, times) => calls.push(`play ${pattern} ${times}`),
      stopSignal: () => calls.push('stop sound'),
      unlockAudio: () => {},
    },
    notifications: {
      permissionState: () => 'granted',
      subscribePermission: () => () => {},
      requestPermission: () => Promise.resolve('granted'),
      showNotification: () => calls.push('notify'),
      closeNotification: () => calls.push('close notification'),
    },
  });
  running.push(cycle);
  const stored = () => JSON.parse(backend.getItem(STORE_KEYS.timer) ?? 'null') as TimerState;
  return { cycle, clock, calls, stored, log: () => backend.getItem(STORE_KEYS.stats) };
}

const working = (endsIn: number): TimerState => ({ phase: 'working', endsAt: MORNING + endsIn, durationMs: 30 * MINUTE });
const snoozed: TimerState = { phase: 'snoozed', endsAt: MORNING + 3 * MINUTE, durationMs: 3 * MINUTE };
const alert: TimerState = { phase: 'alert', endsAt: null, durationMs: 0 };
const exercising: TimerState = { phase: 'exercising', endsAt: MORNING + MINUTE, durationMs: 2 * MINUTE, step: 0 };

interface Case {
  name: string;
  timer: TimerState;
  settings?: Record<string, unknown>;
  /** Minutes from the start: when the user left and when they came back. */
  leave: number;
  back: number;
  /** When the host says so, if later than the leaving: idleness is known only after five minutes. */
  heard?: number;
  /** A break waits unannounced while away, and the dial and the tray say so. */
  waits?: boolean;
  /** Calls while away, and calls on the return. */
  whileAway: string[];
  onReturn: string[];
  /** The record after the return; `fresh` is a working period of full length from the return. */
  after: 'fresh' | 'unchanged' | Partial<TimerState>;
}

// The user leaves at minute `leave` and comes back at minute `back` of the morning.
const cases: Case[] = [
  {
    name: 'the lunch: a break due while away is not announced, and the absence was the break',
    timer: working(25 * MINUTE),
    leave: 10,
    back: 60,
    whileAway: [],
    waits: true,
    // Leaving the silent alert withdraws whatever may be shown; nothing was.
    onReturn: ['stop sound', 'close notification'],
    after: 'fresh',
  },
  {
    name: 'away longer than the threshold, with no break due meanwhile, restarts the working period',
    timer: working(25 * MINUTE),
    leave: 5,
    back: 8,
    whileAway: [],
    onReturn: [],
    after: 'fresh',
  },
  {
    name: 'away shorter than the threshold changes nothing',
    timer: working(25 * MINUTE),
    leave: 5,
    back: 6.5,
    whileAway: [],
    onReturn: [],
    after: 'unchanged',
  },
  {
    name: 'a break that came due during a short absence is announced on the return',
    timer: working(25 * MINUTE),
    leave: 24,
    back: 25.5,
    whileAway: [],
    waits: true,
    onReturn: ['play break 1', 'notify'],
    after: { phase: 'alert' },
  },
  {
    name: 'the threshold is the break length: five minutes of exercise need five minutes away',
    timer: working(25 * MINUTE),
    settings: { exerciseMinutes: 5 },
    leave: 5,
    back: 9.5,
    whileAway: [],
    onReturn: [],
    after: 'unchanged',
  },
  {
    name: 'an alert raised before the absence: the break counts as taken, the notification is withdrawn',
    // Restored as calling, it calls at once: a minute before the user leaves.
    timer: alert,
    leave: 1,
    back: 30,
    whileAway: ['play break 1', 'notify'],
    onReturn: ['stop sound', 'close notification'],
    after: 'fresh',
  },
  {
    name: 'a snooze that runs out while away is held, then the absence counts as the break',
    timer: snoozed,
    leave: 1,
    back: 10,
    whileAway: [],
    waits: true,
    onReturn: ['stop sound', 'close notification'],
    after: 'fresh',
  },
  {
    name: 'reading at the desk: a break due before idleness counts is announced, and withdrawn once the absence proves long',
    timer: working(25 * MINUTE),
    leave: 22,
    heard: 27,
    back: 40,
    whileAway: ['play break 1', 'notify'],
    onReturn: ['stop sound', 'close notification'],
    after: 'fresh',
  },
  {
    name: 'reading at the desk for less than the break: the announced break stays',
    timer: working(25 * MINUTE),
    settings: { exerciseMinutes: 7 },
    leave: 22,
    heard: 27,
    back: 28,
    whileAway: ['play break 1', 'notify'],
    onReturn: [],
    after: { phase: 'alert' },
  },
  {
    name: 'during exercising the steps keep wall-clock time as ever',
    timer: exercising,
    leave: 0.5,
    back: 10,
    whileAway: ['play next 1', 'play next 1', 'play back 1'],
    onReturn: [],
    after: { phase: 'back' },
  },
  {
    name: 'with the setting off the break is announced while away and the return changes nothing',
    timer: working(25 * MINUTE),
    settings: { awayAsBreak: false },
    leave: 10,
    back: 60,
    whileAway: ['play break 1', 'notify'],
    onReturn: [],
    after: { phase: 'alert' },
  },
];

describe('time away', () => {
  it.each(cases)('$name', ({ timer, settings, leave, heard = leave, back, waits = false, whileAway, onReturn, after }) => {
    const h = setup(timer, { group: 'back_day', ...settings });
    h.clock.advance(leave * MINUTE);
    const before = h.stored();
    const log = h.log();
    h.clock.advance((heard - leave) * MINUTE);
    h.cycle.awayStarted(MORNING + leave * MINUTE);
    h.clock.advance((back - heard) * MINUTE);
    expect(h.calls).toEqual(whileAway);
    expect(h.cycle.state).toMatchObject({ away: true, held: waits ? 'away' : null });
    h.calls.length = 0;

    h.cycle.awayEnded(MORNING + leave * MINUTE, h.clock.now());
    expect(h.calls).toEqual(onReturn);
    expect(h.cycle.state).toMatchObject({ away: false, held: null });
    if (after === 'fresh') {
      expect(h.stored()).toEqual({ phase: 'working', endsAt: h.clock.now() + 30 * MINUTE, durationMs: 30 * MINUTE });
      expect(h.log()).toBe(log);
    } else if (after === 'unchanged') {
      expect(h.stored()).toEqual(before);
    } else {
      expect(h.stored()).toMatchObject(after);
    }
  });

  it('measures the absence from when the user left, which a page that started late learns only on the return', () => {
    const h = setup(working(25 * MINUTE));
    h.clock.advance(30 * MINUTE);
    h.calls.length = 0;
    // The break was announced before the page knew; the return says the user left at minute 20.
    h.cycle.awayEnded(MORNING + 20 * MINUTE, h.clock.now());
    expect(h.calls).toEqual(['stop sound', 'close notification']);
    expect(h.stored().phase).toBe('working');
  });

  it('announces a held break at once when the setting is turned off while away', () => {
    const h = setup(working(MINUTE));
    h.cycle.awayStarted(MORNING);
    h.clock.advance(2 * MINUTE);
    expect(h.calls).toEqual([]);
    h.cycle.changeSetting('awayAsBreak', false);
    expect(h.calls).toEqual(['play break 1', 'notify']);
    // Coming back later announces nothing a second time.
    h.cycle.awayEnded(MORNING, h.clock.now());
    expect(h.calls).toHaveLength(2);
  });

  it.each([
    [1, 2 * MINUTE],
    [2, 2 * MINUTE],
    [7, 7 * MINUTE],
  ])('takes a threshold of at least two minutes: %i min of exercise give %i ms', (minutes, ms) => {
    expect(awayThresholdMs(minutes)).toBe(ms);
  });
});

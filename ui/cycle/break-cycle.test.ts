import { afterEach, describe, expect, it } from 'vitest';
import { TICK_MS } from '../core/break-timer';
import { LocalStore, MemoryStorage, STORE_KEYS } from '../core/local-store';
import { ManualClock } from '../core/manual-clock';
import type { CustomSet } from '../library/exercise-sets';
import { UserExerciseStore } from '../library/user-exercise-store';
import { BreakCycle, BUSY_REPORT_WAIT_MS, DAY_WATCH_MS, type CyclePermission } from './break-cycle';

// Monday 15 June 2026, 10:00 in the test zone.
const MORNING = new Date(2026, 5, 15, 10, 0).getTime();
const NIGHT = new Date(2026, 5, 16, 3, 59, 30).getTime();
const MINUTE = 60000;

const texts: Record<string, string> = {
  'notify.breakTitle': 'Move!',
  'notify.breakBody': 'Next: {name}',
  'notify.testTitle': 'Test',
  'notify.testBody': 'It works',
};
const lookup = (key: string, values?: Record<string, string | number>) =>
  (texts[key] ?? key).replace(/\{(\w+)\}/g, (_, name: string) => String(values?.[name] ?? ''));

const running: BreakCycle[] = [];
afterEach(() => {
  for (const cycle of running.splice(0)) cycle.dispose();
});

/** A cycle over a memory store, with every sound and notification written into `calls`. */
function setup(seed: Record<string, unknown> = {}, now = MORNING, storage?: MemoryStorage, busyReports = false) {
  const backend =
    storage ??
    new MemoryStorage(Object.fromEntries(Object.entries(seed).map(([key, value]) => [key, JSON.stringify(value)])));
  const store = new LocalStore(backend);
  const clock = new ManualClock(now);
  const calls: string[] = [];
  let permission: CyclePermission = 'granted';
  const permissionListeners: Array<(state: CyclePermission) => void> = [];
  const cycle = new BreakCycle({
    store,
    clock,
    scheduler: clock,
    busyReports,
    lookup,
    userExercises: new UserExerciseStore(store),
    sounds: {
      playSignal: (pattern, times) => calls.push(`play ${pattern} ${times}`),
      stopSignal: () => calls.push('stop sound'),
      unlockAudio: () => calls.push('unlock'),
    },
    notifications: {
      permissionState: () => permission,
      subscribePermission: (listener) => {
        permissionListeners.push(listener);
        return () => permissionListeners.splice(permissionListeners.indexOf(listener), 1);
      },
      requestPermission: () => Promise.resolve(permission),
      showNotification: (title, body) => calls.push(`notify ${title} / ${body}`),
      closeNotification: () => calls.push('close notification'),
    },
  });
  running.push(cycle);
  let changes = 0;
  let ticks = 0;
  cycle.subscribe(() => changes++);
  cycle.subscribeCountdown(() => ticks++);
  return {
    cycle,
    clock,
    calls,
    backend,
    /** Snapshot changes and countdown readings since the last call. */
    counts() {
      const result = { changes, ticks };
      changes = ticks = 0;
      return result;
    },
    grant(state: CyclePermission) {
      permission = state;
      for (const listener of [...permissionListeners]) listener(state);
    },
    stored: (key: string) => JSON.parse(backend.getItem(key) ?? 'null'),
    logged: () => {
      const log = JSON.parse(backend.getItem(STORE_KEYS.stats) ?? '[]') as Array<{ exerciseId: string }>;
      return log.map((entry) => entry.exerciseId);
    },
  };
}

const BACK_DAY = { [STORE_KEYS.settings]: { group: 'back_day', exerciseMinutes: 2 } };

describe('a break', () => {
  it('runs three steps: tones, notification and log entries in order, then back to work', () => {
    const h = setup(BACK_DAY);
    h.cycle.start();
    expect(h.stored(STORE_KEYS.timer)).toMatchObject({ phase: 'working', endsAt: MORNING + 30 * MINUTE });
    h.clock.advance(30 * MINUTE);
    expect(h.cycle.state.phase).toBe('alert');
    h.cycle.go();
    // The exercise time is shared over the steps of the break.
    expect(h.stored(STORE_KEYS.timer)).toMatchObject({ phase: 'exercising', durationMs: 40000, step: 0 });
    const shown = [h.cycle.state.current?.id];
    h.clock.advance(40000);
    shown.push(h.cycle.state.current?.id);
    h.clock.advance(40000);
    shown.push(h.cycle.state.current?.id);
    h.clock.advance(40000);
    expect(h.calls).toEqual([
      'unlock',
      'play break 1',
      'notify Move! / Next: exercises.standing_back_extension.name',
      'stop sound',
      'close notification',
      'play next 1',
      'play next 1',
      'play back 1',
    ]);
    expect(shown).toEqual(['standing_back_extension', 'shoulder_rolls', 'march_in_place']);
    expect(h.logged()).toEqual(shown);
    expect(h.cycle.state).toMatchObject({ phase: 'back', step: 0 });
    expect(h.cycle.state.list.doneToday).toBe(3);
    expect(h.cycle.state.current?.id).toBe('standing_cat_cow');
    expect(h.stored(STORE_KEYS.currentExercise)).toBe('standing_cat_cow');
    h.calls.length = 0;
    h.cycle.backToWork();
    expect(h.calls).toEqual(['stop sound']);
    expect(h.cycle.state.phase).toBe('working');
  });

  it('snoozes: the same exercise is called again when the snooze runs out', () => {
    const h = setup({ [STORE_KEYS.timer]: { phase: 'alert', endsAt: null, durationMs: 0 } });
    h.cycle.snooze(3 * MINUTE);
    expect(h.calls).toEqual(['stop sound', 'close notification']);
    expect(h.cycle.state.phase).toBe('snoozed');
    h.calls.length = 0;
    h.clock.advance(3 * MINUTE);
    expect(h.calls).toEqual(['play break 1', 'notify Move! / Next: exercises.neck_rolls.name']);
    expect(h.logged()).toEqual([]);
  });

  it('takes a break now while working or snoozed, exactly as when the time runs out, and only then', () => {
    for (const phase of ['working', 'snoozed'] as const) {
      const h = setup({ [STORE_KEYS.timer]: { phase, endsAt: MORNING + 20 * MINUTE, durationMs: 30 * MINUTE } });
      h.clock.advance(MINUTE);
      h.cycle.breakNow();
      expect(h.calls, phase).toEqual(['play break 1', 'notify Move! / Next: exercises.neck_rolls.name']);
      expect(h.cycle.state.phase).toBe('alert');
      expect(h.stored(STORE_KEYS.timer)).toEqual({ phase: 'alert', endsAt: null, durationMs: 0 });
      // The old wake-up is gone: the break is not called a second time when its end comes.
      h.clock.advance(30 * MINUTE);
      expect(h.calls).toHaveLength(2);
    }
    for (const phase of ['idle', 'alert', 'back'] as const) {
      const h = setup({ [STORE_KEYS.timer]: { phase, endsAt: null, durationMs: 0 } });
      h.cycle.breakNow();
      expect([h.cycle.state.phase, h.calls], phase).toEqual([phase, []]);
    }
    const h = setup({ [STORE_KEYS.timer]: { phase: 'exercising', endsAt: MORNING + MINUTE, durationMs: MINUTE, step: 0 } });
    h.cycle.breakNow();
    expect([h.cycle.state.phase, h.calls, h.logged()]).toEqual(['exercising', [], []]);
  });

  it('finishes a step early: logged at once, the next step starts with its full length', () => {
    const h = setup({ ...BACK_DAY, [STORE_KEYS.timer]: { phase: 'alert', endsAt: null, durationMs: 0 } });
    h.cycle.go();
    h.clock.advance(10000);
    h.cycle.finish();
    expect(h.logged()).toEqual(['standing_back_extension']);
    expect(h.cycle.state).toMatchObject({ phase: 'exercising', step: 1 });
    expect(h.cycle.countdown.remainingMs).toBe(40000);
    // Outside a break there is no step to end, and nothing is logged.
    h.cycle.stop();
    h.cycle.finish();
    expect(h.logged()).toEqual(['standing_back_extension']);
  });

  it('stops in the middle of a break: silence, the notification withdrawn, the position kept', () => {
    const h = setup({ ...BACK_DAY, [STORE_KEYS.timer]: { phase: 'alert', endsAt: null, durationMs: 0 } });
    const before = h.cycle.state.current?.id;
    h.cycle.stop();
    expect(h.calls).toEqual(['stop sound', 'close notification']);
    expect(h.cycle.state.phase).toBe('idle');
    expect(h.cycle.state.current?.id).toBe(before);
    expect(h.stored(STORE_KEYS.timer)).toEqual({ phase: 'idle', endsAt: null, durationMs: 0 });
    h.clock.advance(60 * MINUTE);
    expect(h.calls).toHaveLength(2);
  });

  it('plays the back pattern once when it would never stop and nobody is asked to press', () => {
    const h = setup({
      [STORE_KEYS.settings]: { signalRepeat: 0, autoWork: true },
      [STORE_KEYS.timer]: { phase: 'alert', endsAt: null, durationMs: 0 },
    });
    h.cycle.go();
    h.clock.advance(2 * MINUTE);
    expect(h.calls.at(-1)).toBe('play back 1');
    expect(h.cycle.state.phase).toBe('working');
  });
});

describe('series and day', () => {
  it('restarts the series: earlier entries stop counting, the first entry is current, the start is stored', () => {
    const h = setup({
      [STORE_KEYS.stats]: [{ exerciseId: 'neck_rolls', status: 'done', at: new Date(MORNING - MINUTE).toISOString() }],
    });
    expect(h.cycle.state.list).toMatchObject({ doneToday: 1, restartEnabled: true });
    h.clock.advance(5000);
    h.cycle.restartSeries();
    expect(h.stored(STORE_KEYS.seriesStart)).toBe(new Date(MORNING + 5000).toISOString());
    expect(h.cycle.state.list).toMatchObject({ doneToday: 0, currentIndex: 0, restartEnabled: false });
  });

  it('keeps the day through a break of three steps that 04:00 passes, and turns it when the break ends', () => {
    const h = setup(
      {
        [STORE_KEYS.settings]: { group: 'back_day', exerciseMinutes: 3 },
        [STORE_KEYS.timer]: { phase: 'exercising', endsAt: NIGHT + 20000, durationMs: MINUTE, step: 0 },
      },
      NIGHT,
    );
    const day = h.cycle.state.day;
    h.clock.advance(20000);
    // 04:00:30: the day watch reads the new day in the middle of the break.
    h.clock.advance(MINUTE);
    expect(h.cycle.state.day).toBe(day);
    h.clock.advance(MINUTE);
    expect(h.logged()).toEqual(['standing_back_extension', 'shoulder_rolls', 'march_in_place']);
    expect(h.cycle.state.phase).toBe('back');
    expect(h.cycle.state.day).not.toBe(day);
    // The new day's list starts from the top, with the two steps done after 04:00 marked.
    expect(h.cycle.state.list).toMatchObject({ currentIndex: 0, doneToday: 2 });
  });

  it.each(['the day watch', 'the page shown again', 'the focus'])('turns the day while working, seen by %s', (by) => {
    const h = setup(
      {
        [STORE_KEYS.stats]: [{ exerciseId: 'neck_rolls', status: 'done', at: new Date(NIGHT - 3600000).toISOString() }],
        [STORE_KEYS.timer]: { phase: 'working', endsAt: NIGHT + 3600000, durationMs: 3600000 },
      },
      NIGHT,
    );
    expect(h.cycle.state.current?.id).toBe('shoulder_rolls');
    if (by === 'the day watch') {
      h.clock.advance(DAY_WATCH_MS);
    } else {
      // A machine that slept: no timer has run since before the boundary.
      h.clock.jump(MINUTE);
      if (by === 'the focus') h.cycle.focused();
      else {
        h.cycle.visibilityChanged(false);
        h.cycle.visibilityChanged(true);
      }
    }
    expect(h.cycle.state.list.doneToday).toBe(0);
    expect(h.cycle.state.current?.id).toBe('neck_rolls');
    expect(h.stored(STORE_KEYS.currentExercise)).toBe('neck_rolls');
  });

  it('chooses a set and saves and removes custom ones, the position following each', () => {
    const at = new Date(MORNING - MINUTE).toISOString();
    const h = setup({ [STORE_KEYS.stats]: [{ exerciseId: 'squats', status: 'done', at }] });
    h.cycle.chooseSet('strength');
    expect(h.stored(STORE_KEYS.settings)).toMatchObject({ group: 'strength' });
    expect(h.cycle.state.current?.id).toBe('desk_pushups');
    const set: CustomSet = {
      id: 'set_mine',
      name: 'Mine',
      description: '',
      color: 'teal',
      perBreak: 1,
      createdAt: at,
      updatedAt: at,
      exercises: [
        { id: 'ex_a', name: 'Alpha', description: '' },
        { id: 'ex_b', name: 'Beta', description: '' },
      ],
    };
    h.cycle.saveSet(set);
    expect(h.cycle.state).toMatchObject({ settings: { group: 'set_mine' } });
    expect(h.cycle.state.entries.map((entry) => entry.name)).toEqual(['Alpha', 'Beta']);
    h.cycle.go();
    h.cycle.finish();
    expect(h.cycle.state.current?.name).toBe('Beta');
    // Saving the active set again keeps its current entry.
    h.cycle.saveSet({ ...set, name: 'Mine, renamed' });
    expect(h.cycle.state.current?.name).toBe('Beta');
    h.cycle.removeSet('set_mine');
    expect(h.cycle.state.settings.group).toBe('warmup');
    expect(h.cycle.state.customSets).toEqual([]);
  });
});

describe('restore and visibility', () => {
  it('resumes after a restart where it stood, and ends a step that ran out meanwhile once', () => {
    const first = setup(BACK_DAY);
    first.cycle.start();
    first.clock.advance(30 * MINUTE);
    first.cycle.go();
    first.clock.advance(40000);
    first.cycle.dispose();
    expect(first.logged()).toEqual(['standing_back_extension']);

    // Closed an hour, then started again over the same storage: nothing is called while restoring.
    const again = setup({}, MORNING + 90 * MINUTE, first.backend);
    expect(again.cycle.state).toMatchObject({ phase: 'exercising', step: 1 });
    expect(again.cycle.state.current?.id).toBe('shoulder_rolls');
    expect(again.calls).toEqual([]);
    again.clock.advance(0);
    expect(again.calls).toEqual(['play next 1']);
    expect(again.logged()).toEqual(['standing_back_extension', 'shoulder_rolls']);
    expect(again.cycle.state).toMatchObject({ phase: 'exercising', step: 2 });
  });

  it('calls again at the next start a break that was calling when the program ended', () => {
    const first = setup(BACK_DAY);
    first.cycle.start();
    first.clock.advance(30 * MINUTE);
    expect(first.cycle.state.phase).toBe('alert');
    first.cycle.dispose();

    const again = setup({}, MORNING + 90 * MINUTE, first.backend);
    expect(again.calls).toEqual([]);
    again.clock.advance(0);
    expect(again.calls).toEqual(['play break 1', 'notify Move! / Next: exercises.standing_back_extension.name']);
    again.clock.advance(10 * MINUTE);
    expect(again.calls).toHaveLength(2);

    // Answered at the next start before the call: nothing calls any more.
    const third = setup({}, MORNING + 120 * MINUTE, again.backend);
    third.cycle.go();
    third.clock.advance(0);
    expect(third.calls.filter((call) => call.startsWith('notify'))).toEqual([]);
  });

  it('tells the countdown apart from the snapshot: a tick changes only the countdown', () => {
    const h = setup();
    h.cycle.start();
    h.counts();
    h.clock.advance(10 * TICK_MS);
    expect(h.counts()).toEqual({ changes: 0, ticks: 10 });
    // Hidden: no reading reaches the view until it is shown again, and the break still comes.
    h.cycle.visibilityChanged(false);
    h.clock.advance(10 * MINUTE);
    expect(h.counts()).toEqual({ changes: 0, ticks: 0 });
    h.clock.jump(30 * MINUTE);
    h.clock.advance(3000);
    expect(h.cycle.state.phase).toBe('alert');
    expect(h.calls.at(-1)).toBe('notify Move! / Next: exercises.neck_rolls.name');
  });

  it('follows the permission, from the request at start and from outside', async () => {
    const h = setup();
    h.grant('denied');
    expect(h.cycle.state.permission).toBe('denied');
    h.grant('granted');
    h.cycle.testNotification();
    expect(h.calls).toEqual(['notify Test / It works']);
    h.cycle.start();
    await Promise.resolve();
    expect(h.cycle.state.permission).toBe('granted');
  });
});

describe('a break held while the user is busy', () => {
  const DUE = { [STORE_KEYS.timer]: { phase: 'working', endsAt: MORNING + MINUTE, durationMs: 30 * MINUTE } };
  const ANNOUNCED = ['play break 1', 'notify Move! / Next: exercises.neck_rolls.name'];

  it('stays silent through the call, names each reason, and is announced a minute after the last one ends', () => {
    const h = setup(DUE);
    h.cycle.busyStarted('call');
    h.clock.advance(MINUTE);
    expect(h.cycle.state).toMatchObject({ phase: 'alert', held: 'call' });
    expect(h.calls).toEqual([]);
    // The call ends and a presentation starts within the minute: still held, for the new reason.
    h.clock.advance(10 * MINUTE);
    h.cycle.busyEnded();
    expect(h.cycle.state.held).toBe('call');
    h.clock.advance(30000);
    h.cycle.busyStarted('fullscreen');
    h.clock.advance(5 * MINUTE);
    expect(h.cycle.state.held).toBe('fullscreen');
    h.cycle.busyEnded();
    h.clock.advance(MINUTE - 1);
    expect(h.calls).toEqual([]);
    h.clock.advance(1);
    expect(h.calls).toEqual(ANNOUNCED);
    expect(h.cycle.state).toMatchObject({ phase: 'alert', held: null });
    expect(h.stored('lb.breakHold')).toEqual({});
  });

  it('is announced without the tone once held for 30 minutes', () => {
    const h = setup(DUE);
    h.cycle.busyStarted('dnd');
    h.clock.advance(MINUTE);
    h.clock.advance(30 * MINUTE - 1);
    expect(h.calls).toEqual([]);
    h.clock.advance(1);
    expect(h.calls).toEqual([ANNOUNCED[1]]);
    expect(h.cycle.state.held).toBeNull();
  });

  it('is not held with the setting off, and turning it off releases a held break at once', () => {
    const off = setup({ ...DUE, [STORE_KEYS.settings]: { holdBreaks: false } });
    off.cycle.busyStarted('call');
    off.clock.advance(MINUTE);
    expect(off.calls).toEqual(ANNOUNCED);

    const h = setup(DUE);
    h.cycle.busyStarted('call');
    h.clock.advance(MINUTE);
    h.cycle.changeSetting('holdBreaks', false);
    expect(h.calls).toEqual(ANNOUNCED);
    expect(h.cycle.state.held).toBeNull();
  });

  it('ends with the break: GO or a snooze while held leaves nothing to announce later', () => {
    const h = setup(DUE);
    h.cycle.busyStarted('call');
    h.clock.advance(MINUTE);
    h.cycle.go();
    h.cycle.busyEnded();
    h.clock.advance(MINUTE + 30000);
    expect(h.calls.filter((call) => call.startsWith('play break') || call.startsWith('notify'))).toEqual([]);
    expect(h.cycle.state.held).toBeNull();
    // Busy during the exercises changes nothing.
    h.cycle.busyStarted('call');
    expect(h.cycle.state.phase).toBe('exercising');
  });

  it('survives a restart of the page: still held, then released by the desktop or the limit', () => {
    const storage = new MemoryStorage();
    const first = setup({}, MORNING, storage);
    first.cycle.start();
    first.cycle.busyStarted('call');
    first.clock.advance(30 * MINUTE);
    expect(first.cycle.state.held).toBe('call');
    first.cycle.dispose();

    // Back two minutes later; the host then reports the call over.
    const second = setup({}, MORNING + 32 * MINUTE, storage);
    expect(second.cycle.state).toMatchObject({ phase: 'alert', held: 'call' });
    second.cycle.busyEnded();
    second.clock.advance(MINUTE);
    expect(second.calls).toEqual(ANNOUNCED);
    second.cycle.dispose();

    // A page that never hears from the desktop again still announces at the limit.
    const storage2 = new MemoryStorage({
      [STORE_KEYS.timer]: JSON.stringify({ phase: 'alert', endsAt: null, durationMs: 0 }),
      'lb.breakHold': JSON.stringify({ since: MORNING, reason: 'fullscreen' }),
    });
    const third = setup({}, MORNING + 29 * MINUTE, storage2);
    expect(third.cycle.state.held).toBe('fullscreen');
    third.clock.advance(MINUTE);
    expect(third.calls).toEqual([ANNOUNCED[1]]);
  });

  it('overdue at start, waits for the desktop to say whether a call runs, and at most a few seconds', () => {
    const OVERDUE = { [STORE_KEYS.timer]: { phase: 'working', endsAt: MORNING - MINUTE, durationMs: 30 * MINUTE } };
    const inCall = setup(OVERDUE, MORNING, undefined, true);
    inCall.clock.advance(0);
    expect(inCall.cycle.state).toMatchObject({ phase: 'alert', held: null });
    inCall.cycle.busyStarted('call');
    expect(inCall.cycle.state.held).toBe('call');
    expect(inCall.calls).toEqual([]);

    const silentHost = setup(OVERDUE, MORNING, undefined, true);
    silentHost.clock.advance(BUSY_REPORT_WAIT_MS - 1);
    expect(silentHost.calls).toEqual([]);
    silentHost.clock.advance(1);
    expect(silentHost.calls).toEqual(ANNOUNCED);
  });

  it('agrees with time away: away wins while nobody is there, a long absence is the break, a short one hands back', () => {
    // Free of the call while away: the announcement waits for the return, and a short one announces it.
    const short = setup(DUE);
    short.cycle.busyStarted('call');
    short.clock.advance(MINUTE);
    short.cycle.awayStarted(short.clock.now());
    short.cycle.busyEnded();
    short.clock.advance(MINUTE);
    expect(short.calls).toEqual([]);
    expect(short.cycle.state.held).toBe('away');
    short.cycle.awayEnded(undefined, short.clock.now());
    expect(short.calls).toEqual(ANNOUNCED);

    // Back after a long absence, still in the call: the absence was the break; nothing rings.
    const long = setup(DUE);
    long.cycle.busyStarted('call');
    long.clock.advance(MINUTE);
    long.cycle.awayStarted(long.clock.now());
    long.clock.advance(20 * MINUTE);
    long.cycle.awayEnded(undefined, long.clock.now());
    expect(long.cycle.state).toMatchObject({ phase: 'working', held: null });
    long.clock.advance(15 * MINUTE);
    expect(long.calls.filter((call) => call.startsWith('play break') || call.startsWith('notify'))).toEqual([]);

    // Due while away, back briefly into a call: held for the call instead of ringing.
    const intoCall = setup(DUE);
    intoCall.cycle.awayStarted(intoCall.clock.now());
    intoCall.clock.advance(MINUTE);
    intoCall.cycle.busyStarted('call');
    expect(intoCall.cycle.state.held).toBe('away');
    // The return is told once, decided: a snapshot between would make the tray call for a moment.
    const seen: Array<string | null> = [];
    intoCall.cycle.subscribe(() => seen.push(intoCall.cycle.state.held));
    intoCall.cycle.awayEnded(undefined, intoCall.clock.now());
    expect(intoCall.calls).toEqual([]);
    expect(seen).toEqual(['call']);
  });
});

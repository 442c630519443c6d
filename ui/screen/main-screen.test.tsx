// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render } from '@testing-library/preact';
import { Fragment, options, type VNode } from 'preact';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { TICK_MS, type TimerState } from '../core/break-timer';
import { LocalStore, MemoryStorage, STORE_KEYS } from '../core/local-store';
import { ManualClock } from '../core/manual-clock';
import type { SignalRepeat } from '../core/settings';
import { UserExerciseStore } from '../library/user-exercise-store';
import { buildTables } from '../locales/localizer-setup';
import { Localizer } from '../locales/localizer';
import { exerciseTextNamespace } from '../library/catalog';
import { MainScreen, type ScreenServices } from './main-screen';

const tables = buildTables(exerciseTextNamespace);
// Monday 15 June 2026, 10:00 in the test zone.
const MORNING = new Date(2026, 5, 15, 10, 0).getTime();

interface Harness {
  storage: MemoryStorage;
  clock: ManualClock;
  calls: string[];
  services: ScreenServices;
  container: Element;
  advance(ms: number): void;
  click(element: Element | null | undefined): void;
  text(selector: string): string | undefined;
  stored(key: string): unknown;
}

function mount(
  seed: Record<string, unknown> = {},
  now = MORNING,
  adjust: (services: ScreenServices) => void = () => {},
): Harness {
  const storage = new MemoryStorage(
    Object.fromEntries(Object.entries(seed).map(([key, value]) => [key, JSON.stringify(value)])),
  );
  const store = new LocalStore(storage);
  const clock = new ManualClock(now);
  const calls: string[] = [];
  const services: ScreenServices = {
    store,
    clock,
    scheduler: clock,
    localizer: new Localizer({ tables, language: 'en' }),
    userExercises: new UserExerciseStore(store),
    sounds: {
      playSignal: (pattern, times) => calls.push(`play ${pattern} ${times}`),
      stopSignal: () => calls.push('stop sound'),
      unlockAudio: () => calls.push('unlock'),
    },
    notifications: {
      permissionState: () => 'granted',
      subscribePermission: () => () => {},
      requestPermission: () => Promise.resolve('granted'),
      showNotification: (title, body) => calls.push(`notify ${title} / ${body}`),
      closeNotification: () => calls.push('close notification'),
    },
    applyTheme: (theme) => calls.push(`theme ${theme}`),
    hostKind: 'web',
    // No site to ask: the check would reach for the test environment's idea of one.
    checkForUpdate: () => Promise.resolve(undefined),
  };
  adjust(services);
  const { container } = render(<MainScreen services={services} />);
  const harness: Harness = {
    storage,
    clock,
    calls,
    services,
    container,
    advance: (ms) => act(() => clock.advance(ms)),
    click: (element) => {
      if (!element) throw new Error('nothing to click');
      act(() => {
        fireEvent.click(element);
      });
    },
    text: (selector) => container.querySelector(selector)?.textContent ?? undefined,
    stored: (key) => JSON.parse(storage.getItem(key) ?? 'null'),
  };
  return harness;
}

const button = (h: Harness, label: string) =>
  [...h.container.querySelectorAll('button')].find((b) => b.textContent === label || b.getAttribute('aria-label') === label);

const timed = (phase: TimerState['phase'], step?: number): TimerState => ({
  phase,
  endsAt: MORNING + 60000,
  durationMs: 120000,
  ...(step === undefined ? {} : { step }),
});
const untimed = (phase: TimerState['phase']): TimerState => ({ phase, endsAt: null, durationMs: 0 });

beforeEach(() => {
  document.title = 'Limberly';
});
afterEach(() => cleanup());

describe('the stage by phase', () => {
  const cases: Array<{
    name: string;
    timer: TimerState;
    group: string;
    card: 'hint' | 'exercise-card' | 'block-card';
    eyebrow?: string;
    caption: string;
    centre?: string;
    actions: string[];
  }> = [
    { name: 'idle', timer: untimed('idle'), group: 'warmup', card: 'hint', caption: 'Ready when you are', centre: 'Start', actions: [] },
    { name: 'working', timer: timed('working'), group: 'warmup', card: 'exercise-card', eyebrow: 'Up next', caption: 'until your break', actions: ['Stop'] },
    { name: 'alert', timer: untimed('alert'), group: 'warmup', card: 'exercise-card', eyebrow: 'Now', caption: 'Time to move!', centre: 'GO', actions: ['1', '3', '5', 'Stop'] },
    { name: 'snoozed', timer: timed('snoozed'), group: 'warmup', card: 'exercise-card', eyebrow: 'Up next', caption: 'until the reminder', actions: ['Stop'] },
    { name: 'exercising, one per break', timer: timed('exercising', 0), group: 'warmup', card: 'exercise-card', eyebrow: 'Now', caption: 'keep going', actions: ['Finish early', 'Stop'] },
    { name: 'back', timer: untimed('back'), group: 'warmup', card: 'hint', caption: 'Great job!', centre: 'Back to work', actions: ['Stop'] },
    { name: 'working, three per break', timer: timed('working'), group: 'back_day', card: 'block-card', eyebrow: 'Up next · 3 per break', caption: 'until your break', actions: ['Stop'] },
    { name: 'exercising, first of three', timer: timed('exercising', 0), group: 'back_day', card: 'block-card', eyebrow: 'Now · 3 per break', caption: '1 / 3 · keep going', actions: ['Next exercise', 'Stop'] },
    { name: 'exercising, last of three', timer: timed('exercising', 2), group: 'back_day', card: 'block-card', eyebrow: 'Now · 3 per break', caption: '3 / 3 · keep going', actions: ['Finish early', 'Stop'] },
  ];

  it.each(cases)('$name', ({ timer, group, card, eyebrow, caption, centre, actions }) => {
    const h = mount({ [STORE_KEYS.timer]: timer, [STORE_KEYS.settings]: { group } });
    const stage = h.container.querySelector('.stage')!;
    expect(stage.querySelector('.hint') !== null).toBe(card === 'hint');
    expect(stage.querySelector('.exercise-card:not(.block-card)') !== null).toBe(card === 'exercise-card');
    expect(stage.querySelector('.block-card') !== null).toBe(card === 'block-card');
    expect(stage.querySelector('.eyebrow')?.textContent).toBe(eyebrow);
    expect(stage.querySelector('.ring-label')?.textContent).toBe(caption);
    expect([...stage.querySelectorAll('.actions button')].map((b) => b.textContent)).toEqual(actions);
    if (centre) expect(stage.querySelector('.ring-label ~ button')?.textContent).toBe(centre);
    // Restored: no sound and no notification, whatever the phase.
    expect(h.calls.filter((call) => !call.startsWith('theme'))).toEqual([]);
    expect(document.title).toBe(timer.phase === 'alert' ? '⏰ Time to move!' : 'Limberly');
  });

  it('marks the current entry "Up next" in a flat list, and the active block of three without a badge', () => {
    const flat = mount({ [STORE_KEYS.timer]: timed('exercising', 0) });
    expect(flat.container.querySelector('.exercise-list.in-blocks')).toBeNull();
    expect(flat.text('.exercise.current .badge')).toBe('Up next');
    cleanup();
    const blocks = mount({ [STORE_KEYS.settings]: { group: 'back_day' } });
    const list = blocks.container.querySelector('.exercise-list.in-blocks')!;
    expect(list.querySelectorAll(':scope > li.exercise-block')).toHaveLength(8);
    expect(list.querySelectorAll(':scope > li.exercise-block.active')).toHaveLength(1);
    expect(list.querySelector('.exercise-block.active .exercise.current')).not.toBeNull();
    expect(list.querySelector('.badge')).toBeNull();
  });
});

describe('today list marks', () => {
  it('shows ×2 with a check for an entry done twice, "–" and "skipped" for a skipped one', () => {
    const at = (minutes: number) => new Date(MORNING - minutes * 60000).toISOString();
    const h = mount({
      [STORE_KEYS.stats]: [
        { exerciseId: 'neck_rolls', status: 'done', at: at(90) },
        { exerciseId: 'neck_rolls', status: 'done', at: at(60) },
        { exerciseId: 'shoulder_rolls', status: 'skipped', at: at(30) },
      ],
    });
    const rows = h.container.querySelectorAll('.exercise');
    expect(rows[0]!.className).toBe('exercise done');
    expect(rows[0]!.querySelector('.exercise-times')?.textContent).toBe('×2');
    expect(rows[0]!.querySelector('.exercise-mark.done')?.textContent).toBe('✓');
    expect(rows[0]!.querySelector('.visually-hidden')?.textContent).toBe('done');
    // The skipped entry is offered again: it is the current one.
    expect(rows[1]!.className).toBe('exercise skipped current');
    expect(rows[1]!.querySelector('.exercise-mark.skipped')?.textContent).toBe('–');
    expect(rows[1]!.querySelector('.visually-hidden')?.textContent).toBe('skipped');
    expect(rows[2]!.querySelector('.visually-hidden')).toBeNull();
    expect(h.text('.done-count')).toBe('2');
  });
});

describe('the break cycle', () => {
  it('runs a default cycle: start, break with sound, notification and title, GO, one step logged, back to work', async () => {
    const h = mount();
    h.click(button(h, 'Start'));
    expect(h.calls).toContain('unlock');
    expect(h.stored(STORE_KEYS.timer)).toMatchObject({ phase: 'working', endsAt: MORNING + 30 * 60000 });
    h.calls.length = 0;

    h.advance(30 * 60000);
    expect(h.calls).toEqual(['play break 1', 'notify Time to move! / Next: Neck rolls']);
    expect(document.title).toBe('⏰ Time to move!');
    expect(h.text('.exercise-card-name')).toBe('Neck rolls');

    h.calls.length = 0;
    h.click(button(h, 'GO'));
    expect(h.calls).toEqual(['stop sound', 'close notification']);
    expect(document.title).toBe('Limberly');
    expect(h.text('.eyebrow')).toBe('Now');
    expect(h.text('.exercise-card-name')).toBe('Neck rolls');
    h.advance(60000);
    expect(h.text('.ring-time')).toBe('01:00');

    h.calls.length = 0;
    h.advance(60000);
    expect(h.calls).toEqual(['play back 1']);
    expect(h.stored(STORE_KEYS.stats)).toEqual([
      { exerciseId: 'neck_rolls', status: 'done', at: new Date(MORNING + 32 * 60000).toISOString() },
    ]);
    expect(h.stored(STORE_KEYS.currentExercise)).toBe('shoulder_rolls');
    expect(h.text('.hint')).toBe("Exercise done. Back to work, we'll remind you again.");
    expect(h.text('.done-count')).toBe('1');

    h.calls.length = 0;
    h.click(button(h, 'Back to work'));
    expect(h.calls).toEqual(['stop sound']);
    expect(h.text('.exercise-card-name')).toBe('Shoulder rolls');
    expect(h.stored(STORE_KEYS.timer)).toMatchObject({ phase: 'working' });
  });

  it('takes three steps per break with back_day: next, next, back, and three done entries', () => {
    const h = mount({ [STORE_KEYS.settings]: { group: 'back_day', exerciseMinutes: 2 } });
    h.click(button(h, 'Start'));
    h.advance(30 * 60000);
    h.click(button(h, 'GO'));
    h.calls.length = 0;
    h.advance(40000);
    h.click(button(h, 'Next exercise'));
    expect(h.text('.ring-label')).toBe('3 / 3 · keep going');
    h.click(button(h, 'Finish early'));
    expect(h.calls).toEqual(['play next 1', 'play next 1', 'play back 1']);
    const log = h.stored(STORE_KEYS.stats) as Array<{ exerciseId: string }>;
    expect(log.map((entry) => entry.exerciseId)).toEqual(['standing_back_extension', 'shoulder_rolls', 'march_in_place']);
    expect(h.container.querySelectorAll('.exercise.done')).toHaveLength(3);
    expect(h.container.querySelector('.exercise-block.active .exercise.current .exercise-name')?.textContent).toBe(
      'Standing cat-cow',
    );
  });

  it.each<{ repeat: SignalRepeat; autoWork: boolean; back: string; then: string }>([
    { repeat: 0, autoWork: false, back: 'play back 0', then: 'back' },
    { repeat: 0, autoWork: true, back: 'play back 1', then: 'working' },
    { repeat: 3, autoWork: true, back: 'play back 3', then: 'working' },
  ])('plays the back pattern as signalRepeat $repeat with autoWork $autoWork says', ({ repeat, autoWork, back, then }) => {
    const h = mount({ [STORE_KEYS.settings]: { signalRepeat: repeat, autoWork } });
    h.click(button(h, 'Start'));
    h.advance(30 * 60000);
    expect(h.calls).toContain(`play break ${repeat}`);
    h.click(button(h, 'GO'));
    h.calls.length = 0;
    h.advance(120000);
    expect(h.calls[0]).toBe(back);
    expect(h.stored(STORE_KEYS.timer)).toMatchObject({ phase: then });
  });

  it('snoozes: the break comes again with a second notification naming the same exercise', () => {
    const h = mount({ [STORE_KEYS.timer]: untimed('alert') });
    h.click(button(h, 'Snooze for 3 min'));
    expect(h.calls.filter((c) => !c.startsWith('theme'))).toEqual(['stop sound', 'close notification']);
    expect(h.text('.ring-label')).toBe('until the reminder');
    h.calls.length = 0;
    h.advance(180000);
    expect(h.calls).toEqual(['play break 1', 'notify Time to move! / Next: Neck rolls']);
  });

  it('stops during alert: silence, notification withdrawn, title back, position kept', () => {
    const at = new Date(MORNING - 3600000).toISOString();
    const h = mount({
      [STORE_KEYS.timer]: untimed('alert'),
      [STORE_KEYS.stats]: [{ exerciseId: 'neck_rolls', status: 'done', at }],
      [STORE_KEYS.currentExercise]: 'side_bends',
    });
    expect(document.title).toBe('⏰ Time to move!');
    h.click(button(h, 'Stop'));
    expect(h.calls.filter((c) => !c.startsWith('theme'))).toEqual(['stop sound', 'close notification']);
    expect(document.title).toBe('Limberly');
    expect(h.text('.exercise.current .exercise-name')).toBe('Standing side bends');
    expect(h.stored(STORE_KEYS.timer)).toEqual(untimed('idle'));
  });

  it('calls the break as soon as the window gets the focus after a sleep past the end', () => {
    const h = mount({ [STORE_KEYS.timer]: timed('working') });
    h.clock.jump(3600000);
    act(() => {
      window.dispatchEvent(new Event('focus'));
    });
    expect(h.calls).toContain('play break 1');
    expect(document.title).toBe('⏰ Time to move!');
  });

  it('ends a step that ran out while the program was closed, once, with its log entry', () => {
    const h = mount({
      [STORE_KEYS.timer]: { phase: 'exercising', endsAt: MORNING - 3600000, durationMs: 120000, step: 0 },
    });
    h.advance(0);
    expect(h.calls.filter((c) => c.startsWith('play'))).toEqual(['play back 1']);
    expect((h.stored(STORE_KEYS.stats) as unknown[]).length).toBe(1);
    expect(h.text('.hint')).toContain('Exercise done');
  });
});

describe('the tick', () => {
  it('draws only the dial again while the countdown runs', () => {
    const h = mount({ [STORE_KEYS.settings]: { group: 'back_day' } });
    h.click(button(h, 'Start'));
    const drawn: string[] = [];
    const before = options.diffed;
    options.diffed = (vnode: VNode) => {
      if (typeof vnode.type === 'function' && vnode.type !== Fragment) drawn.push(vnode.type.name);
      before?.(vnode);
    };
    try {
      for (let tick = 0; tick < 4; tick++) h.advance(TICK_MS);
    } finally {
      options.diffed = before;
    }
    const perComponent = Object.fromEntries([...new Set(drawn)].map((name) => [name, drawn.filter((n) => n === name).length]));
    expect(perComponent).toEqual({ TimerDial: 4, LiveDial: 4 });
    expect(h.text('.ring-time')).toBe('29:59');
  });
});

describe('series and day', () => {
  it('restarts the series after confirmation: marks cleared, restart disabled again', () => {
    const h = mount({
      [STORE_KEYS.stats]: [{ exerciseId: 'neck_rolls', status: 'done', at: new Date(MORNING - 60000).toISOString() }],
    });
    const restart = h.container.querySelector<HTMLButtonElement>('.restart-series')!;
    expect(restart.disabled).toBe(false);
    h.click(restart);
    expect(h.text('.restart-confirm')).toContain("Start the list over? Today's marks will be cleared.");
    h.click(button(h, 'Restart'));
    expect(h.stored(STORE_KEYS.seriesStart)).toBe(new Date(MORNING).toISOString());
    expect(h.text('.done-count')).toBe('0');
    expect(h.container.querySelectorAll('.exercise.done')).toHaveLength(0);
    expect(h.container.querySelector<HTMLButtonElement>('.restart-series')!.disabled).toBe(true);
  });

  it.each(['the minute watch', 'a visibility change'])('turns the day at 04:00 while running, seen by %s', (trigger) => {
    const night = new Date(2026, 5, 16, 3, 59, 30).getTime();
    const h = mount(
      {
        [STORE_KEYS.stats]: [{ exerciseId: 'neck_rolls', status: 'done', at: new Date(night - 3600000).toISOString() }],
        [STORE_KEYS.timer]: { phase: 'working', endsAt: night + 3600000, durationMs: 3600000 },
      },
      night,
    );
    expect(h.text('.exercise.current .exercise-name')).toBe('Shoulder rolls');
    h.click(h.container.querySelector('.restart-series'));
    if (trigger === 'the minute watch') {
      h.advance(60000);
    } else {
      // Coming back to a window that slept: no timer has run since before the boundary.
      h.clock.set(night + 60000);
      act(() => {
        document.dispatchEvent(new Event('visibilitychange'));
      });
    }
    expect(h.container.querySelectorAll('.exercise.done')).toHaveLength(0);
    expect(h.text('.exercise.current .exercise-name')).toBe('Neck rolls');
    expect(h.container.querySelector('.restart-confirm')).toBeNull();
    expect(h.stored(STORE_KEYS.currentExercise)).toBe('neck_rolls');
  });

  it('keeps the day through a break of three steps that 04:00 passes, and turns it when the break ends', () => {
    const night = new Date(2026, 5, 16, 3, 59, 30).getTime();
    const h = mount(
      {
        [STORE_KEYS.settings]: { group: 'back_day', exerciseMinutes: 3 },
        [STORE_KEYS.timer]: { phase: 'exercising', endsAt: night + 20000, durationMs: 60000, step: 0 },
      },
      night,
    );
    const shown = () => h.text('.exercise-block.active .exercise.current .exercise-name');
    const names: Array<string | undefined> = [shown()];
    h.advance(20000);
    names.push(shown());
    // 04:00:30: the minute watch sees the new day in the middle of the break.
    h.advance(60000);
    names.push(shown());
    h.advance(60000);
    expect(names).toEqual(['Standing back extension', 'Shoulder rolls', 'March in place']);
    const log = h.stored(STORE_KEYS.stats) as Array<{ exerciseId: string }>;
    expect(log.map((entry) => entry.exerciseId)).toEqual(['standing_back_extension', 'shoulder_rolls', 'march_in_place']);
    // The break is over: the new day's list starts from the top, with the steps done after 04:00 marked.
    expect(h.stored(STORE_KEYS.timer)).toMatchObject({ phase: 'back' });
    expect(shown()).toBe('Standing back extension');
    expect(h.container.querySelectorAll('.exercise.done')).toHaveLength(2);
  });

  it('writes the theme through and applies it when it changes', () => {
    const h = mount();
    h.click(button(h, 'Dark theme'));
    expect(h.calls).toEqual(['theme auto', 'theme dark']);
    expect(h.stored(STORE_KEYS.settings)).toMatchObject({ theme: 'dark' });
  });
});

describe('notifications and sets', () => {
  it('starts the working period while permission is denied, and keeps the answer for the banner', async () => {
    const h = mount({}, MORNING, (services) => {
      services.notifications.permissionState = () => 'default';
      services.notifications.requestPermission = () => Promise.resolve('denied');
    });
    h.click(button(h, 'Turn on notifications'));
    h.click(button(h, 'Start'));
    expect(h.stored(STORE_KEYS.timer)).toMatchObject({ phase: 'working' });
    await act(() => Promise.resolve());
    expect(h.container.querySelector('.notify-banner')?.textContent).toContain('blocked');
  });

  it.each([
    { hostKind: 'desktop' as const, wait: 10000 },
    { hostKind: 'web' as const, wait: 0 },
  ])('shows the test notification after $wait ms in the $hostKind host', ({ hostKind, wait }) => {
    const h = mount({}, MORNING, (services) => {
      services.hostKind = hostKind;
    });
    h.click(button(h, 'Settings'));
    h.click(button(h, 'Test notification'));
    const tests = () => h.calls.filter((call) => call.startsWith('notify Notifications work'));
    if (wait > 0) {
      h.advance(wait - 1);
      expect(tests()).toEqual([]);
      h.advance(1);
    }
    expect(tests()).toEqual(['notify Notifications work / This is how Limberly will call you to move.']);
  });

  it('picks another set: its first entry not done today becomes current, and the choice is stored', () => {
    const h = mount({
      [STORE_KEYS.stats]: [{ exerciseId: 'squats', status: 'done', at: new Date(MORNING - 60000).toISOString() }],
    });
    h.click(h.container.querySelector('.select-button'));
    h.click([...h.container.querySelectorAll('.select-option')].find((o) => o.textContent?.includes('Strength')));
    expect(h.stored(STORE_KEYS.settings)).toMatchObject({ group: 'strength' });
    expect(h.text('.exercise.current .exercise-name')).toBe('Desk push-ups');
    expect(h.stored(STORE_KEYS.currentExercise)).toBe('desk_pushups');
  });
});

describe('the language', () => {
  it('names the exercises and calls the break in the language chosen while running', () => {
    const h = mount();
    h.click(button(h, 'Start'));
    h.click(button(h, 'RU'));
    const name = h.services.localizer.lookup('exercises.neck_rolls.name');
    expect(name).not.toBe('Neck rolls');
    expect(h.text('.exercise-card-name')).toBe(name);
    h.calls.length = 0;
    h.advance(30 * 60000);
    expect(h.calls).toEqual(['play break 1', `notify Пора подвигаться! / Далее: ${name}`]);
    expect(document.title).toBe('⏰ Пора подвигаться!');
  });
});

describe('the timer inputs', () => {
  it('shares the exercise time over the steps of a break', () => {
    const h = mount({ [STORE_KEYS.settings]: { group: 'back_day', exerciseMinutes: 2 }, [STORE_KEYS.timer]: untimed('alert') });
    h.click(button(h, 'GO'));
    expect(h.stored(STORE_KEYS.timer)).toMatchObject({ phase: 'exercising', durationMs: 40000 });
  });
});

describe('the set editor from the picker', () => {
  const dialog = () => [...document.querySelectorAll<HTMLDialogElement>('dialog[open]')].pop();
  const inDialog = (label: string) =>
    [...(dialog()?.querySelectorAll('button') ?? [])].find((b) => b.textContent === label || b.getAttribute('aria-label') === label);
  const typeIn = (label: string, value: string) => {
    const field = [...(dialog()?.querySelectorAll('label') ?? [])].find((l) => l.textContent === label)?.control;
    act(() => void fireEvent.input(field!, { target: { value } }));
  };

  it('creates a set that becomes active and shows in today’s list, then deletes it back to the first built-in set', () => {
    const h = mount();
    h.click(h.container.querySelector('.select-button'));
    h.click([...h.container.querySelectorAll('.select-option')].find((o) => o.textContent?.includes('Create your own set')));
    typeIn('Set name', 'Desk');
    typeIn('Exercise 1', 'Shoulder shrugs');
    h.click(inDialog('Save set'));
    expect(dialog()).toBeUndefined();
    const [stored] = h.stored(STORE_KEYS.customSets) as Array<{ id: string }>;
    expect(h.stored(STORE_KEYS.settings)).toMatchObject({ group: stored!.id });
    expect([...h.container.querySelectorAll('.exercise-name')].map((n) => n.textContent)).toEqual(['Shoulder shrugs']);

    h.click(button(h, 'Edit: Desk'));
    h.click(inDialog('Delete set'));
    h.click(inDialog('Delete'));
    expect(h.stored(STORE_KEYS.customSets)).toEqual([]);
    expect(h.stored(STORE_KEYS.settings)).toMatchObject({ group: 'warmup' });
  });

  it('copies the active built-in set under the copy name and closes without saving', () => {
    const h = mount();
    h.click(button(h, 'Copy: Light warm-up'));
    const name = dialog()?.querySelector('input') as HTMLInputElement;
    expect(name.value).toBe('Light warm-up (copy)');
    expect(dialog()?.querySelectorAll('.draft-item')).toHaveLength(8);
    h.click(inDialog('Cancel'));
    expect(dialog()).toBeUndefined();
    expect(h.stored(STORE_KEYS.customSets)).toBeNull();
  });
});

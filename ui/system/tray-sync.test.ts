import { describe, expect, it } from 'vitest';
import type { Phase } from '../core/break-timer';
import type { HeldReason } from '../cycle/break-hold';
import { applyTrayAction, tellClosedToTray, TRAY_SNOOZE_MS, TraySync, type TrayCycle, type TrayHost } from './tray-sync';

function fakeCycle(phase: Phase = 'idle', endsAt: number | null = null) {
  const calls: string[] = [];
  const listeners: Array<() => void> = [];
  const snapshotListeners: Array<() => void> = [];
  const cycle: TrayCycle & { read(phase: Phase, endsAt: number | null): void; publish(held: HeldReason | null): void } = {
    countdown: { phase, endsAt },
    subscribeCountdown: (listener) => {
      listeners.push(listener);
      return () => listeners.splice(listeners.indexOf(listener), 1);
    },
    state: { held: null },
    subscribe: (listener) => {
      snapshotListeners.push(listener);
      return () => snapshotListeners.splice(snapshotListeners.indexOf(listener), 1);
    },
    start: () => calls.push('start'),
    backToWork: () => calls.push('backToWork'),
    breakNow: () => calls.push('breakNow'),
    go: () => calls.push('go'),
    snooze: (ms) => calls.push(`snooze ${ms}`),
    /** A clock reading of the timer, ticks included. */
    read(next, end) {
      (this as { countdown: unknown }).countdown = { phase: next, endsAt: end };
      for (const listener of [...listeners]) listener();
    },
    /** A change of the snapshot, which comes without a clock reading. */
    publish(held) {
      (this as { state: unknown }).state = { held };
      for (const listener of [...snapshotListeners]) listener();
    },
  };
  return { cycle, calls, listening: () => listeners.length };
}

function fakeHost(answer: () => Promise<unknown> = () => Promise.resolve({ available: true })) {
  const sent: Array<[string, Record<string, unknown>]> = [];
  let listener: ((payload: unknown) => void) | undefined;
  const host: TrayHost = {
    invoke: (cmd, args) => {
      sent.push([cmd, args]);
      return answer();
    },
    listen: (next) => {
      listener = next;
      return () => (listener = undefined);
    },
  };
  return { host, sent, emit: (payload: unknown) => listener?.(payload), listening: () => listener !== undefined };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('TraySync', () => {
  it('tells the host the phase once per change, never per tick, and learns whether a tray is there', async () => {
    const { cycle } = fakeCycle();
    const { host, sent } = fakeHost();
    const sync = new TraySync(cycle, host, 'en');
    let changes = 0;
    sync.subscribe(() => changes++);
    sync.start();
    expect(sync.available).toBeNull();
    await settle();
    expect([sync.available, changes]).toEqual([true, 1]);

    cycle.read('working', 5000);
    for (let tick = 0; tick < 20; tick++) cycle.read('working', 5000);
    cycle.read('working', 9000); // the clock went back: the end moved
    sync.setLanguage('ru');
    sync.setKeepRunning(true);
    expect(sent).toEqual([
      ['set_tray_state', { phase: 'idle', endsAt: null, language: 'en' }],
      ['set_tray_state', { phase: 'working', endsAt: 5000, language: 'en' }],
      ['set_tray_state', { phase: 'working', endsAt: 9000, language: 'en' }],
      ['set_tray_state', { phase: 'working', endsAt: 9000, language: 'ru' }],
      ['set_keep_running', { enabled: true }],
    ]);
  });

  it('says why a due break is held, as the snapshot changes, and only while the break is due', () => {
    const { cycle } = fakeCycle('working', 5000);
    const { host, sent } = fakeHost();
    new TraySync(cycle, host, 'en').start();
    // The hold is set as the break comes due, just before the reading that shows the alert.
    cycle.publish('call');
    cycle.read('alert', null);
    cycle.publish('dnd'); // the call ended and Do Not Disturb came on, without a clock reading
    cycle.publish('dnd');
    cycle.publish(null); // released: the break calls now
    cycle.publish('away');
    cycle.read('working', 9000); // the return was the break
    expect(sent.map(([, args]) => args)).toEqual([
      { phase: 'working', endsAt: 5000, language: 'en' },
      { phase: 'alert', endsAt: null, language: 'en', held: 'call' },
      { phase: 'alert', endsAt: null, language: 'en', held: 'dnd' },
      { phase: 'alert', endsAt: null, language: 'en' },
      { phase: 'alert', endsAt: null, language: 'en', held: 'away' },
      { phase: 'working', endsAt: 9000, language: 'en' },
    ]);
  });

  it('follows the tray coming and going, and counts a host that refuses the command as no tray', async () => {
    const { cycle } = fakeCycle();
    const withTray = fakeHost();
    const sync = new TraySync(cycle, withTray.host, 'en');
    sync.start();
    await settle();
    withTray.emit({ available: false });
    expect(sync.available).toBe(false);
    withTray.emit({ available: true });
    expect(sync.available).toBe(true);
    sync.dispose();
    expect(withTray.listening()).toBe(false);

    const refusing = fakeHost(() => Promise.reject(new Error('unknown command: set_tray_state')));
    const old = new TraySync(cycle, refusing.host, 'en');
    old.start();
    await settle();
    expect(old.available).toBe(false);
  });

  it('carries out a menu item only while the phase still offers it', () => {
    const table: Array<[Phase, unknown, string[]]> = [
      ['idle', 'start', ['start']],
      ['back', 'start', ['backToWork']],
      ['working', 'start', []],
      ['working', 'breakNow', ['breakNow']],
      ['snoozed', 'breakNow', ['breakNow']],
      ['alert', 'breakNow', []],
      ['alert', 'go', ['go']],
      ['alert', 'snooze', [`snooze ${TRAY_SNOOZE_MS}`]],
      // Chosen from a menu drawn during the alert, arriving after the user pressed GO in the window.
      ['exercising', 'go', []],
      ['exercising', 'snooze', []],
      ['alert', 'quit', []],
      ['alert', 42, []],
    ];
    for (const [phase, action, expected] of table) {
      const { cycle, calls } = fakeCycle(phase);
      applyTrayAction(cycle, action);
      expect(calls, `${String(action)} in ${phase}`).toEqual(expected);
    }
    expect(TRAY_SNOOZE_MS).toBe(300000);

    // The same path from the host's event; payloads of another shape change nothing.
    const { cycle, calls } = fakeCycle('alert');
    const { host, emit } = fakeHost();
    new TraySync(cycle, host, 'en').start();
    for (const junk of [null, 'go', ['go'], { act: 'go' }]) emit(junk);
    emit({ action: 'go' });
    expect(calls).toEqual(['go']);
  });

  it('says once that the window went to the tray, never over a calling break', () => {
    const stored = new Map<string, string>();
    const store = { readText: (key: string) => stored.get(key) ?? null, writeText: (key: string, text: string) => void stored.set(key, text) };
    const { cycle } = fakeCycle('alert', 1000);
    const { host, emit } = fakeHost();
    let told = 0;
    new TraySync(cycle, host, 'en', () => tellClosedToTray(cycle, store, () => told++)).start();
    emit({ closed: 'yes' });
    emit({ closed: true });
    expect(told).toBe(0); // the break's own notification stays
    cycle.read('working', 5000);
    emit({ closed: true });
    emit({ closed: true });
    expect(told).toBe(1);
    // A storage that cannot keep the mark: said again at a later close rather than never.
    const forgetful = { readText: () => null, writeText: () => {} };
    tellClosedToTray(cycle, forgetful, () => told++);
    expect(told).toBe(2);
  });
});

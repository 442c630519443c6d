/**
 * The break cycle: every rule between "Start" and "Back to work" in one owner.
 *
 * It holds the timer, the settings it runs from, today's log and the series position, the
 * active set's plan and the day watch, and it calls the sounds and the notifications at each
 * change of phase. A view reads its snapshot, subscribes to it and calls its operations; it
 * imports no DOM and no Preact, so its tests drive it with the manual clock alone.
 *
 * Two subscriptions, because they change at different rates: the snapshot changes with the
 * phase, the step, the log and the choices the user makes; the countdown changes with every
 * clock reading (four times a second while the window is seen), and only the dial needs it.
 */
import { BreakTimer, type Phase, type TimerView } from '../core/break-timer';
import type { Cancel, Clock, Scheduler } from '../core/clock';
import { dayKey, type DayKey } from '../core/day-key';
import { loadExerciseLog, loadSeriesStart, type ExerciseLog } from '../core/exercise-log';
import type { LocalStore } from '../core/local-store';
import {
  finishStep,
  positionAfterActiveSetSaved,
  positionAtDayWatch,
  positionForNewSet,
  restartSeries,
  startPosition,
  todayList,
  type TodayList,
} from '../core/series';
import { exerciseStepMs, loadSettings, saveSettings, withSetting, workMs, type Settings } from '../core/settings';
import { CustomSetStore } from '../library/custom-set-store';
import {
  DEFAULT_SET_ID,
  exercisesPerBreak,
  resolveActiveSet,
  setEntryIds,
  setPerBreak,
  type CustomSet,
  type PlannedExercise,
  type TextLookup,
} from '../library/exercise-sets';
import type { UserExercise } from '../library/user-exercises';
import { AwayRule, awayThresholdMs } from './away-rule';
import {
  holdAfterBusyChange,
  holdAtBreak,
  holdReleaseAt,
  holdWakeAt,
  loadHold,
  saveHold,
  type BreakHold,
  type BusyReason,
  type HeldReason,
} from './break-hold';

/** How often the day watch reads the clock while nothing else happens. */
export const DAY_WATCH_MS = 60000;

/** How long a break that came due before the desktop's first busy report waits for it. */
export const BUSY_REPORT_WAIT_MS = 5000;

export type CyclePermission = 'granted' | 'denied' | 'default' | 'unsupported';

/** The tones, as the page's sound signals play them. */
export interface CycleSounds {
  playSignal(pattern: 'break' | 'next' | 'back', times: number): void;
  stopSignal(): void;
  unlockAudio(): void;
}

/** Desktop notifications and the permission to show them. */
export interface CycleNotifications {
  permissionState(): CyclePermission;
  subscribePermission(listener: (state: CyclePermission) => void): () => void;
  requestPermission(): Promise<CyclePermission>;
  showNotification(title: string, body: string, requireInteraction?: boolean, action?: string): void;
  closeNotification(): void;
}

export interface CycleServices {
  store: LocalStore;
  clock: Clock;
  scheduler: Scheduler;
  /** The current UI texts: names of built-in exercises and the notifications' words. */
  lookup: TextLookup;
  userExercises: { list(): readonly UserExercise[]; subscribe(listener: () => void): () => void };
  sounds: CycleSounds;
  notifications: CycleNotifications;
  /** How long a test notification waits before it shows (0: at once). */
  testNotificationDelayMs?: number;
  /** The desktop reports whether the user is busy (busyStarted/busyEnded); a break waits for its first report. */
  busyReports?: boolean;
}

/** What the screen draws from, apart from the countdown. Replaced, never changed, on each change. */
export interface CycleSnapshot {
  readonly settings: Settings;
  readonly phase: Phase;
  /** The step within the break, from 0. */
  readonly step: number;
  readonly customSets: readonly CustomSet[];
  /** The active set's exercises, in order. */
  readonly entries: readonly PlannedExercise[];
  /** Exercises per break, as the active set and its size allow. */
  readonly perBreak: number;
  /** Today's list: done marks, the current entry, the blocks of a break. */
  readonly list: TodayList;
  /** The day the list counts, which turns at 04:00 outside a break. */
  readonly day: DayKey;
  /** The exercise the break shows (or will show). */
  readonly current: PlannedExercise | undefined;
  /** The entry after it in the set. */
  readonly next: PlannedExercise | undefined;
  readonly permission: CyclePermission;
  /** The desktop reports the user away from the computer (see away-rule.ts). */
  readonly away: boolean;
  /** The desktop reports a call, a full-screen window or Do Not Disturb. */
  readonly busy: boolean;
  /** Why the due break waits unannounced (busy, or away until the return); null when it does not. */
  readonly held: HeldReason | null;
}

/** From the call to move until the last step ends: the exercise shown must not change under the user. */
export const inBreak = (phase: Phase) => phase === 'alert' || phase === 'exercising';

const ignore = () => {};

export class BreakCycle {
  private readonly services: CycleServices;
  private readonly customSetStore: CustomSetStore;
  private readonly timer: BreakTimer;
  private settings: Settings;
  private log: ExerciseLog;
  private seriesStart: string | null;
  private customSets: CustomSet[];
  private userExercises: readonly UserExercise[];
  private position: number;
  private day: DayKey;
  private permission: CyclePermission;
  private away = false;
  /** Undefined until the desktop's first report, where it reports at all. */
  private busy: BusyReason | null | undefined;
  /** When a break came due that waits for that first report. */
  private dueBeforeReport: number | null = null;
  private hold: BreakHold | null = null;
  private cancelHoldWake: Cancel | undefined;
  private readonly awayRule = new AwayRule();
  /** The phase and step the snapshot last showed: a change between them is a transition. */
  private phase: Phase;
  private step: number;
  private entries: PlannedExercise[] = [];
  private ids: string[] = [];
  private perBreak = 1;
  private snapshot!: CycleSnapshot;
  private savedCurrentId: string | undefined;
  /** A step's entry went into the log since the last snapshot. */
  private stepLogged = false;
  private listeners: Array<() => void> = [];
  private countdownListeners: Array<() => void> = [];
  private cancels: Cancel[] = [];
  private disposed = false;

  /** Reads everything once, in this order, and restores the timer's record last; no callback runs. */
  constructor(services: CycleServices) {
    this.services = services;
    const { store, clock } = services;
    this.busy = services.busyReports ? undefined : null;
    this.settings = loadSettings(store);
    // Written back at once, so a repaired value replaces a broken one.
    saveSettings(store, this.settings);
    this.log = loadExerciseLog(store);
    this.customSetStore = new CustomSetStore(store);
    this.customSets = this.customSetStore.readAll();
    this.seriesStart = loadSeriesStart(store);
    this.userExercises = services.userExercises.list();
    this.resolvePlan();
    this.position = startPosition(this.ids, store.loadCurrentExercise(), {
      log: this.log,
      seriesStart: this.seriesStart,
      now: clock.now(),
    });
    this.day = dayKey(clock.now());
    this.permission = services.notifications.permissionState();

    this.timer = new BreakTimer(
      {
        ...this.timerLengths(),
        onBreak: () => this.announceBreak(),
        onExerciseEnd: (last) => this.endStep(last),
      },
      { store, clock, scheduler: services.scheduler },
    );
    this.timer.start();
    this.phase = this.timer.view.phase;
    this.step = this.timer.view.step;
    // A break held when the page last ran is still held, until the desktop says the user is free.
    this.setHold(this.phase === 'alert' ? loadHold(store, clock.now()) : null);
    this.snapshot = this.derive();
    // A break that was calling when the program ended (quit, logout, shutdown) was heard by
    // nobody since: it calls again as if it had just come due, after the constructor, as the
    // timer's own wake-up for an overdue working period does.
    if (this.phase === 'alert' && !this.hold) {
      this.cancels.push(
        services.scheduler.after(0, () => {
          if (this.timer.view.phase !== 'alert' || this.hold) return;
          this.announceBreak();
          this.publish();
        }),
      );
    }

    this.cancels.push(
      this.timer.subscribe(() => this.onTimer()),
      services.scheduler.every(DAY_WATCH_MS, () => {
        if (this.turnDay()) this.publish();
      }),
      services.userExercises.subscribe(() => {
        this.userExercises = services.userExercises.list();
        this.replan();
      }),
      services.notifications.subscribePermission((state) => this.setPermission(state)),
    );
  }

  /** Stops the timer, the watches and the subscriptions; the stored record stays for the next start. */
  dispose(): void {
    if (this.disposed) return;
    this.disposed = true;
    this.timer.dispose();
    this.cancelHoldWake?.();
    for (const cancel of this.cancels) cancel();
    this.cancels = [];
    this.listeners = [];
    this.countdownListeners = [];
  }

  /** The slow-changing state; the same object until something in it changes. */
  get state(): CycleSnapshot {
    return this.snapshot;
  }

  /** The countdown of the last clock reading: phase, remaining time and progress. */
  get countdown(): TimerView {
    return this.timer.view;
  }

  /** Called after every change of the snapshot. */
  subscribe(listener: () => void): () => void {
    return this.listen(this.listeners, listener);
  }

  /** Called after every clock reading of the timer, ticks included. */
  subscribeCountdown(listener: () => void): () => void {
    return this.listen(this.countdownListeners, listener);
  }

  // The user's operations.

  /** "Start": the first press also unlocks the audio and asks for the notification permission. */
  start(): void {
    this.services.sounds.unlockAudio();
    this.enableNotifications();
    this.timer.startWork();
  }

  /** "Back to work" after the last step. */
  backToWork(): void {
    this.timer.startWork();
  }

  go(): void {
    this.timer.go();
  }

  snooze(ms: number): void {
    this.timer.snooze(ms);
  }

  /** "Take a break now" while working or snoozed: the tone and the notification come at once. */
  breakNow(): void {
    this.timer.breakNow();
  }

  /** "Next exercise" or "Finish early": the step ends now and is logged as done. */
  finish(): void {
    this.timer.finishExercise();
  }

  stop(): void {
    this.timer.stop();
  }

  changeSetting<K extends keyof Settings>(field: K, value: Settings[K]): void {
    this.settings = withSetting(this.settings, field, value);
    // Written through at once, so that closing the window right after a change cannot lose it.
    saveSettings(this.services.store, this.settings);
    if (field === 'group') this.resolvePlan();
    this.timer.setInputs(this.timerLengths());
    if (field === 'holdBreaks' && !value && this.hold) this.releaseHold('announce');
    if (field === 'awayAsBreak' && !value && this.awayRule.release()) this.announceBreak();
    this.publish();
  }

  /** Another set becomes active: its first entry not done today is current. */
  chooseSet(setId: string): void {
    this.position = positionForNewSet(setEntryIds(setId, this.customSets), this.seriesState());
    this.changeSetting('group', setId);
  }

  /** A custom set was saved: a new one becomes active, the active one keeps its current entry. */
  saveSet(set: CustomSet): void {
    const currentId = this.snapshot.current?.id;
    this.customSets = this.customSetStore.save(set, this.services.clock.now());
    if (set.id !== this.settings.group) {
      this.chooseSet(set.id);
      return;
    }
    this.position = positionAfterActiveSetSaved(setEntryIds(set.id, this.customSets), currentId, this.seriesState());
    this.replan();
  }

  /** A custom set was deleted; deleting the active one makes the default set active. */
  removeSet(setId: string): void {
    this.customSets = this.customSetStore.remove(setId);
    if (setId === this.settings.group) this.chooseSet(DEFAULT_SET_ID);
    else this.replan();
  }

  /** "Restart series": entries before now stop counting for the rest of the day. */
  restartSeries(): void {
    const restart = restartSeries(this.services.clock.now());
    this.services.store.saveSeriesStart(restart.seriesStart);
    this.seriesStart = restart.seriesStart;
    this.position = restart.position;
    this.publish();
  }

  enableNotifications(): void {
    this.services.notifications.requestPermission().then((state) => this.setPermission(state), ignore);
  }

  /** Shows the test notification, after the delay the host needs to put another window in front. */
  testNotification(): void {
    const { lookup, notifications, scheduler } = this.services;
    // A test shows what the call looks like, but asks for no answer.
    const show = () => notifications.showNotification(lookup('notify.testTitle'), lookup('notify.testBody'), false);
    const delay = this.services.testNotificationDelayMs ?? 0;
    if (delay > 0) scheduler.after(delay, show);
    else show();
  }

  /** The UI language changed: the names of built-in exercises follow it. */
  languageChanged(): void {
    this.replan();
  }

  // What the page reports.

  /** The page was shown or hidden; the machine may have slept, or the clock moved, meanwhile. */
  visibilityChanged(visible: boolean): void {
    this.timer.setVisible(visible);
    this.checkHold();
    if (this.turnDay()) this.publish();
  }

  /** The window got the focus: the same readings as when it is shown again. */
  focused(): void {
    this.timer.check();
    this.checkHold();
    if (this.turnDay()) this.publish();
  }

  /** The user left the computer at `since` (the host's wall clock). */
  awayStarted(since = this.services.clock.now()): void {
    this.awayRule.started(since);
    this.setFlags({ away: true });
  }

  /** The user is back at `at` from an absence that began at `since`: see away-rule.ts. */
  awayEnded(since?: number, at = this.services.clock.now()): void {
    const { awayAsBreak, exerciseMinutes } = this.settings;
    const inputs = { enabled: awayAsBreak, phase: this.timer.view.phase, thresholdMs: awayThresholdMs(exerciseMinutes) };
    const outcome = this.awayRule.ended(at, since, inputs);
    // Decided before anyone hears of the return: a snapshot between would show a break that calls
    // and, a moment later, one held for a call or gone.
    this.away = false;
    if (outcome === 'rest') this.timer.startWork();
    else if (outcome === 'announce') this.announceBreak();
    this.publish();
  }

  /** The desktop reports the user busy (or busy for another reason than before). */
  busyStarted(reason: BusyReason): void {
    this.busyChanged(reason);
  }

  busyEnded(): void {
    this.busyChanged(null);
  }

  // The rules.

  /** The break came due: announced now, or held while the user is busy. */
  private announceBreak(): void {
    // Nobody is there to hear it: the user's return decides (see away-rule.ts).
    if (this.awayRule.holdsBreak(this.settings.awayAsBreak)) return;
    const { clock, scheduler } = this.services;
    if (this.busy === undefined && this.settings.holdBreaks) {
      // Just started, with the break overdue: the desktop says in a moment whether a call runs.
      this.dueBeforeReport = clock.now();
      // A desktop that never answers leaves the user free, as without the watch.
      this.cancels.push(
        scheduler.after(BUSY_REPORT_WAIT_MS, () => {
          if (this.dueBeforeReport !== null) this.busyChanged(this.busy ?? null);
        }),
      );
      return;
    }
    this.setHold(holdAtBreak(this.settings.holdBreaks, this.busy ?? null, clock.now()));
    if (!this.hold) this.callToBreak(true);
  }

  private callToBreak(withTone: boolean): void {
    const { sounds, notifications, lookup } = this.services;
    if (withTone) sounds.playSignal('break', this.settings.signalRepeat);
    notifications.showNotification(
      lookup('notify.breakTitle'),
      lookup('notify.breakBody', { name: this.snapshot.current?.name ?? '' }),
      true,
      lookup('notify.showAction'),
    );
  }

  /** A step ended: its tone, then the exercise it showed goes into the log and the series moves on. */
  private endStep(last: boolean): void {
    const { sounds, store, clock } = this.services;
    const { signalRepeat, autoWork } = this.settings;
    // With nobody asked to press a button, an endless back pattern would never stop.
    if (last) sounds.playSignal('back', signalRepeat === 0 && autoWork ? 1 : signalRepeat);
    else sounds.playSignal('next', 1);
    const step = finishStep(this.ids, this.position, this.seriesStart, clock.now(), store);
    this.log = step.log;
    this.position = step.position;
    // The timer publishes the next phase or step right after this, and that publishes the log too.
    this.stepLogged = true;
  }

  /** Every clock reading comes here; a change of phase or step is a transition. */
  private onTimer(): void {
    const { phase, step } = this.timer.view;
    if (phase !== this.phase) {
      const before = this.phase;
      this.phase = phase;
      this.step = step;
      // A day that turned during the break begins now that it is over.
      if (!inBreak(phase)) this.turnDay();
      if (before === 'alert' || before === 'back') this.services.sounds.stopSignal();
      if (before === 'alert') {
        this.setHold(null);
        this.services.notifications.closeNotification();
      }
      this.publish();
    } else if (step !== this.step || this.stepLogged) {
      this.step = step;
      this.publish();
    }
    for (const listener of [...this.countdownListeners]) listener();
  }

  /** The series keeps its day until the break ends, so each step logs the exercise it showed. */
  private turnDay(): boolean {
    const next = dayKey(this.services.clock.now());
    if (next === this.day || inBreak(this.timer.view.phase)) return false;
    this.position = positionAtDayWatch(this.position, this.day, next);
    this.day = next;
    return true;
  }

  private setPermission(state: CyclePermission): void {
    if (this.disposed || state === this.permission) return;
    this.permission = state;
    this.publish();
  }

  private setFlags(flags: Partial<Pick<CycleSnapshot, 'away'>>): void {
    this.away = flags.away ?? this.away;
    this.publish();
  }

  private busyChanged(reason: BusyReason | null): void {
    if (this.disposed || (reason === this.busy && !this.hold && this.dueBeforeReport === null)) return;
    this.busy = reason;
    const due = this.dueBeforeReport;
    this.dueBeforeReport = null;
    // Only a break still waiting for its call (not one the user already answered) is decided now.
    if (due !== null && this.timer.view.phase === 'alert') {
      this.setHold(holdAtBreak(this.settings.holdBreaks, reason, due));
      if (!this.hold) this.callToBreak(true);
    } else if (this.hold) {
      this.setHold(holdAfterBusyChange(this.hold, reason, this.services.clock.now()));
    }
    this.publish();
  }

  /** Keeps the hold, stores it, and arms its one wake-up. */
  private setHold(hold: BreakHold | null): void {
    this.hold = hold;
    saveHold(this.services.store, hold);
    this.cancelHoldWake?.();
    this.cancelHoldWake = undefined;
    if (!hold || this.disposed) return;
    const wait = Math.max(0, holdWakeAt(hold) - this.services.clock.now());
    this.cancelHoldWake = this.services.scheduler.after(wait, () => this.checkHold());
  }

  /** Ends the hold when its time has come (its wake-up, or a reading after sleep); else waits on. */
  private checkHold(): void {
    if (!this.hold) return;
    const release = holdReleaseAt(this.hold, this.services.clock.now());
    if (release) {
      this.releaseHold(release);
      this.publish();
    } else {
      this.setHold(this.hold);
    }
  }

  private releaseHold(release: 'announce' | 'silent'): void {
    this.setHold(null);
    // Free of the call but gone from the desk: the break waits for the user's return instead.
    if (this.awayRule.holdsBreak(this.settings.awayAsBreak)) return;
    this.callToBreak(release === 'announce');
  }

  private seriesState() {
    return { log: this.log, seriesStart: this.seriesStart, now: this.services.clock.now() };
  }

  /** The active set, the number of steps per break and the timer's lengths, from what they depend on. */
  private resolvePlan(): void {
    const { group } = this.settings;
    this.entries = resolveActiveSet(group, this.customSets, this.userExercises, this.services.lookup);
    this.ids = this.entries.map((entry) => entry.id);
    this.perBreak = exercisesPerBreak(setPerBreak(group, this.customSets), this.entries.length);
  }

  private replan(): void {
    this.resolvePlan();
    this.timer.setInputs(this.timerLengths());
    this.publish();
  }

  private timerLengths() {
    return {
      workMs: workMs(this.settings),
      exerciseMs: exerciseStepMs(this.settings, this.perBreak),
      perBreak: this.perBreak,
      autoWork: this.settings.autoWork,
    };
  }

  private derive(): CycleSnapshot {
    const list = todayList(this.ids, this.position, this.perBreak, this.log, this.seriesStart, this.day);
    const current = this.entries[list.currentIndex];
    const next = this.entries.length > 1 ? this.entries[(list.currentIndex + 1) % this.entries.length] : undefined;
    // The current entry is kept, so that a restart shows the exercise the list showed.
    if (current !== undefined && current.id !== this.savedCurrentId) {
      this.savedCurrentId = current.id;
      this.services.store.saveCurrentExercise(current.id);
    }
    return {
      settings: this.settings,
      phase: this.phase,
      step: this.step,
      customSets: this.customSets,
      entries: this.entries,
      perBreak: this.perBreak,
      list,
      day: this.day,
      current,
      next,
      permission: this.permission,
      away: this.away,
      busy: (this.busy ?? null) !== null,
      held: this.hold?.reason ?? (this.phase === 'alert' && this.awayRule.holding ? 'away' : null),
    };
  }

  private publish(): void {
    if (this.disposed) return;
    this.stepLogged = false;
    this.snapshot = this.derive();
    for (const listener of [...this.listeners]) listener();
  }

  private listen(list: Array<() => void>, listener: () => void): () => void {
    list.push(listener);
    return () => {
      const index = list.indexOf(listener);
      if (index >= 0) list.splice(index, 1);
    };
  }
}

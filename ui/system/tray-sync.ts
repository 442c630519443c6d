/**
 * The desktop host's tray icon, from the page's side. The host draws the icon, its tooltip and
 * menu and counts the minutes down; the page tells it the phase, when a timed phase ends, the
 * language and why a due break is held (so the tray says what the dial says and does not call),
 * only when one of them changes (command `set_tray_state`), and whether closing the window should
 * keep the program running there (`set_keep_running`). Both answer {available}: whether a tray
 * holds the icon at all.
 *
 * The menu's cycle items come back as the host event `tray` with {action}; the page carries them
 * out only when the phase still offers them (the menu may have been open while the phase moved
 * on). {available} in the same event says a tray appeared or went away, and {closed} that the
 * user closed the window and it went to the tray.
 */
import { SNOOZE_MS, type Phase, type TimerView } from '../core/break-timer';
import type { HeldReason } from '../cycle/break-hold';
import type { LocalStore } from '../core/local-store';
import { STORE_KEYS } from '../core/local-store';
import { invoke } from './bridge';
import { onHostEvent } from './host-events';

/** What the tray needs of the break cycle. */
export interface TrayCycle {
  readonly countdown: Pick<TimerView, 'phase' | 'endsAt'>;
  subscribeCountdown(listener: () => void): () => void;
  /** A hold begins and ends without a clock reading (a call ends, the user leaves): the snapshot says. */
  readonly state: { readonly held: HeldReason | null };
  subscribe(listener: () => void): () => void;
  start(): void;
  backToWork(): void;
  breakNow(): void;
  go(): void;
  snooze(ms: number): void;
}

export interface TrayHost {
  invoke(cmd: string, args: Record<string, unknown>): Promise<unknown>;
  listen(listener: (payload: unknown) => void): () => void;
}

/** The longest snooze the break offers; the tray's menu offers that one. */
export const TRAY_SNOOZE_MS = SNOOZE_MS[SNOOZE_MS.length - 1]!;

/** Carries out a menu item the host reported, if the phase still offers it. */
export function applyTrayAction(cycle: TrayCycle, action: unknown): void {
  const phase: Phase = cycle.countdown.phase;
  if (action === 'start' && phase === 'idle') cycle.start();
  else if (action === 'start' && phase === 'back') cycle.backToWork();
  else if (action === 'breakNow' && (phase === 'working' || phase === 'snoozed')) cycle.breakNow();
  else if (action === 'go' && phase === 'alert') cycle.go();
  else if (action === 'snooze' && phase === 'alert') cycle.snooze(TRAY_SNOOZE_MS);
}

/**
 * The first time the window goes to the tray on close, says so, with how to quit: a window that
 * vanishes while the program runs on would otherwise look like a program that will not quit.
 * Never over a calling break (its notification would be replaced); it is said at a later close.
 */
export function tellClosedToTray(
  cycle: Pick<TrayCycle, 'countdown'>,
  store: Pick<LocalStore, 'readText' | 'writeText'>,
  show: () => void,
): void {
  if (store.readText(STORE_KEYS.closedToTrayTold) !== null || cycle.countdown.phase === 'alert') return;
  show();
  store.writeText(STORE_KEYS.closedToTrayTold, 'yes');
}

function availableIn(answer: unknown): boolean | null {
  if (typeof answer === 'object' && answer !== null && 'available' in answer) {
    const { available } = answer as { available: unknown };
    if (typeof available === 'boolean') return available;
  }
  return null;
}

export class TraySync {
  private sent: { phase: Phase; endsAt: number | null; language: string; held: HeldReason | null } | undefined;
  private language: string;
  private availableNow: boolean | null = null;
  private listeners: Array<() => void> = [];
  private stops: Array<() => void> = [];

  constructor(
    private readonly cycle: TrayCycle,
    private readonly host: TrayHost,
    language: string,
    private readonly onClosed: () => void = () => {},
  ) {
    this.language = language;
  }

  /** Sends the state once and from then on at each change; listens for the menu and the tray. */
  start(): void {
    this.stops.push(
      // Every clock reading lands here (four a second while the window is seen); only a new
      // phase or a new end is sent, so the host hears of a working period once.
      this.cycle.subscribeCountdown(() => this.send()),
      this.cycle.subscribe(() => this.send()),
      this.host.listen((payload) => {
        if (typeof payload !== 'object' || payload === null) return;
        const event = payload as { action?: unknown; available?: unknown; closed?: unknown };
        if ('action' in event) applyTrayAction(this.cycle, event.action);
        if (typeof event.available === 'boolean') this.setAvailable(event.available);
        if (event.closed === true) this.onClosed();
      }),
    );
    this.send();
  }

  dispose(): void {
    for (const stop of this.stops.splice(0)) stop();
    this.listeners = [];
  }

  setLanguage(language: string): void {
    this.language = language;
    this.send();
  }

  /** The user's setting; the host keeps it in memory, so it is sent at start and on each change. */
  setKeepRunning(on: boolean): void {
    this.ask('set_keep_running', { enabled: on });
  }

  /** Whether a tray holds the icon; null until the host has answered. */
  get available(): boolean | null {
    return this.availableNow;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.push(listener);
    return () => {
      this.listeners = this.listeners.filter((l) => l !== listener);
    };
  }

  private send(): void {
    const { phase, endsAt } = this.cycle.countdown;
    // Only a due break is held, and the host refuses the reason on any other phase.
    const held = phase === 'alert' ? this.cycle.state.held : null;
    const { language } = this;
    const last = this.sent;
    if (last && last.phase === phase && last.endsAt === endsAt && last.language === language && last.held === held) return;
    this.sent = { phase, endsAt, language, held };
    this.ask('set_tray_state', held ? { phase, endsAt, language, held } : { phase, endsAt, language });
  }

  private ask(cmd: string, args: Record<string, unknown>): void {
    this.host.invoke(cmd, args).then(
      (answer) => {
        const available = availableIn(answer);
        if (available !== null) this.setAvailable(available);
      },
      // A host without a tray (or an older one) leaves the setting unavailable.
      () => this.setAvailable(false),
    );
  }

  private setAvailable(available: boolean): void {
    if (available === this.availableNow) return;
    this.availableNow = available;
    for (const listener of [...this.listeners]) listener();
  }
}

/** The desktop host's tray commands and events. */
export function desktopTrayHost(): TrayHost {
  return {
    invoke: (cmd, args) => invoke(cmd, args),
    listen: (listener) => onHostEvent('tray', listener),
  };
}

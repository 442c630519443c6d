/** The user's preferences: one record, loaded once, written whole after every change. */

import type { LocalStore } from './local-store';

export const FIGURES = ['m', 'f'] as const;
export type Figure = (typeof FIGURES)[number];

/** In the order the settings panel offers them; 0 repeats until the phase is left. */
export const SIGNAL_REPEATS = [1, 2, 3, 5, 0] as const;
export type SignalRepeat = (typeof SIGNAL_REPEATS)[number];

export const THEMES = ['auto', 'light', 'dark'] as const;
export type Theme = (typeof THEMES)[number];

export interface Settings {
  workMinutes: number;
  exerciseMinutes: number;
  group: string;
  figure: Figure;
  autoWork: boolean;
  signalRepeat: SignalRepeat;
  theme: Theme;
  /** A break that comes due during a call, a full-screen window or Do Not Disturb waits until it ends. */
  holdBreaks: boolean;
  /** Closing the window hides it while a tray holds the icon (desktop host only). */
  keepInTray: boolean;
  /** Time away from the computer (locked, asleep, idle) counts as the break. */
  awayAsBreak: boolean;
}

export const DEFAULT_SETTINGS: Readonly<Settings> = Object.freeze({
  workMinutes: 30,
  exerciseMinutes: 2,
  group: 'warmup',
  figure: 'm',
  autoWork: false,
  signalRepeat: 1,
  theme: 'auto',
  holdBreaks: true,
  // Where a tray holds the icon, closing the window keeps the program there, as users expect of
  // a reminder; without a tray the host ends it on close whatever this says.
  keepInTray: true,
  awayAsBreak: true,
});

export type MinuteField = 'workMinutes' | 'exerciseMinutes';

export interface MinuteRange {
  field: MinuteField;
  min: number;
  max: number;
  /** Of the plus and minus buttons. */
  step: number;
}

/** In the order the settings panel shows them. */
export const MINUTE_RANGES: readonly MinuteRange[] = [
  { field: 'workMinutes', min: 1, max: 240, step: 5 },
  { field: 'exerciseMinutes', min: 1, max: 60, step: 1 },
];

export function minuteRange(field: MinuteField): MinuteRange {
  return MINUTE_RANGES.find((range) => range.field === field) ?? MINUTE_RANGES[0]!;
}

/** Whole minutes inside the field's range; what cannot be read as a number gives the default. */
export function clampMinutes(field: MinuteField, value: unknown): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return DEFAULT_SETTINGS[field];
  const { min, max } = minuteRange(field);
  return Math.min(max, Math.max(min, Math.round(value)));
}

function oneOf<T>(allowed: readonly T[], value: unknown, fallback: T): T {
  return allowed.includes(value as T) ? (value as T) : fallback;
}

/**
 * The record to use: the defaults overlaid field by field with what is stored.
 * Fields the record does not know are carried along so that writing it back
 * loses nothing. A stored field of the wrong type or outside its allowed
 * values is replaced by its default, and minutes are rounded and clamped into
 * their range: a break length that is not a number would otherwise give the
 * timer an end it never reaches.
 */
export function loadSettings(store: LocalStore): Settings {
  const stored = store.loadSettings();
  return {
    ...stored,
    workMinutes: clampMinutes('workMinutes', stored.workMinutes),
    exerciseMinutes: clampMinutes('exerciseMinutes', stored.exerciseMinutes),
    // A group naming no set is kept: set resolution falls back on its own, and the set may come back.
    group: typeof stored.group === 'string' ? stored.group : DEFAULT_SETTINGS.group,
    figure: oneOf(FIGURES, stored.figure, DEFAULT_SETTINGS.figure),
    autoWork: typeof stored.autoWork === 'boolean' ? stored.autoWork : DEFAULT_SETTINGS.autoWork,
    signalRepeat: oneOf(SIGNAL_REPEATS, stored.signalRepeat, DEFAULT_SETTINGS.signalRepeat),
    theme: oneOf(THEMES, stored.theme, DEFAULT_SETTINGS.theme),
    holdBreaks: typeof stored.holdBreaks === 'boolean' ? stored.holdBreaks : DEFAULT_SETTINGS.holdBreaks,
    keepInTray: typeof stored.keepInTray === 'boolean' ? stored.keepInTray : DEFAULT_SETTINGS.keepInTray,
    awayAsBreak: typeof stored.awayAsBreak === 'boolean' ? stored.awayAsBreak : DEFAULT_SETTINGS.awayAsBreak,
  };
}

export function saveSettings(store: LocalStore, settings: Settings): void {
  store.saveSettings(settings);
}

/** A new record equal to `settings` with one field replaced; carried-along fields stay. */
export function withSetting<K extends keyof Settings>(settings: Settings, field: K, value: Settings[K]): Settings {
  return { ...settings, [field]: value };
}

/** Length of a working period. */
export function workMs(settings: Pick<Settings, 'workMinutes'>): number {
  return settings.workMinutes * 60000;
}

/**
 * Length of one exercise step: the break's exercise time shared over its
 * steps, to the nearest millisecond, halves up. Fewer than one step per break
 * counts as one, so a broken set never divides by zero.
 */
export function exerciseStepMs(settings: Pick<Settings, 'exerciseMinutes'>, perBreak: number): number {
  const steps = Number.isFinite(perBreak) && perBreak >= 1 ? perBreak : 1;
  return Math.floor((settings.exerciseMinutes * 60000) / steps + 0.5);
}

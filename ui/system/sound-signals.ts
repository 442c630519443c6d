/**
 * The program's only sounds: short beep patterns synthesised with Web Audio. Every tone is scheduled
 * on the audio clock, so the page's timers never shape the rhythm; only endless play uses one, to
 * top the schedule up.
 */
import { systemScheduler, type Cancel, type Scheduler } from '../core/clock';
import { isNativeHost } from './host-kind';

export type SignalPattern = 'break' | 'back' | 'next';

export const SIGNAL_TONES: Readonly<Record<SignalPattern, readonly number[]>> = {
  break: [660, 880, 660, 880],
  back: [880, 660],
  next: [880],
};

export const TONE_SPACING_S = 0.25;
export const PATTERN_PAUSE_S = 0.6;
export const TONE_LENGTH_S = 0.24;
const ATTACK_S = 0.02;
const RELEASE_S = 0.22;
const PEAK_GAIN = 0.3;
// Exponential ramps cannot start from or reach zero.
const SILENT_GAIN = 0.0001;
export const LOOK_AHEAD_S = 90;
export const REFILL_INTERVAL_MS = 20000;

/** The part of Web Audio the signals use, so that tests can record it. */
export interface SignalAudioContext {
  readonly currentTime: number;
  readonly state: string;
  readonly destination: AudioNode;
  resume(): Promise<void>;
  suspend(): Promise<void>;
  close(): Promise<void>;
  createOscillator(): OscillatorNode;
  createGain(): GainNode;
}

export function patternPeriod(pattern: SignalPattern): number {
  return SIGNAL_TONES[pattern].length * TONE_SPACING_S + PATTERN_PAUSE_S;
}

export interface SoundSignalsOptions {
  /** Makes the page's one audio context; may throw or answer undefined where there is no Web Audio. */
  readonly createContext: () => SignalAudioContext | undefined;
  readonly isNativeHost: boolean;
  readonly scheduler?: Scheduler;
}

export interface SoundSignals {
  unlockAudio(): void;
  playSignal(pattern: SignalPattern, times?: number): void;
  stopSignal(): void;
  /** Unlocks the audio on every press; returns the removal. */
  listenForUnlock(target: Pick<EventTarget, 'addEventListener' | 'removeEventListener'>): () => void;
  /**
   * False when no tone can be played at all: no Web Audio, or the system has no audio output for
   * it (the web view then refuses to start the audio device). Asked after a press.
   */
  canPlay(): Promise<boolean>;
}

interface Playback {
  readonly oscillators: Set<OscillatorNode>;
  refill: Cancel | undefined;
}

export function createSoundSignals(options: SoundSignalsOptions): SoundSignals {
  const scheduler = options.scheduler ?? systemScheduler;
  let context: SignalAudioContext | undefined;
  let playback: Playback | undefined;

  function resume(audio: SignalAudioContext): void {
    // A refused resume leaves the context suspended; the next press tries again.
    audio.resume().catch(() => {});
  }

  /**
   * A running context renders silence all day long, which costs CPU in every process of the
   * web view; between signals it sleeps. Once unlocked by a press, a page may wake it again.
   * The desktop web view needs no press, and there a context that merely sleeps still shows the
   * program to the desktop as a media player (and keeps its audio pipeline): it is closed, and
   * the next signal opens a new one.
   */
  function rest(audio: SignalAudioContext): void {
    if (playback) return;
    if (options.isNativeHost) {
      if (context === audio) context = undefined;
      audio.close().catch(() => {});
    } else if (audio.state === 'running') {
      audio.suspend().catch(() => {});
    }
  }

  function ensureContext(): SignalAudioContext | undefined {
    if (!context) {
      try {
        context = options.createContext();
      } catch {
        context = undefined;
      }
    }
    return context;
  }

  function openAudio(): void {
    const audio = ensureContext();
    if (audio && audio.state !== 'running') {
      audio.resume().then(
        () => rest(audio),
        () => {}, // refused: the next press tries again
      );
    }
  }

  // The desktop web view plays without a press, and a context made early holds an audio pipeline
  // (megabytes in the web process) for a tone that may be an hour away: there the first signal
  // opens it, and a press has nothing to unlock.
  const unlockAudio = options.isNativeHost ? () => {} : openAudio;

  function tone(audio: SignalAudioContext, into: Set<OscillatorNode>, frequency: number, at: number): void {
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.type = 'sine';
    oscillator.frequency.value = frequency;
    gain.gain.setValueAtTime(SILENT_GAIN, at);
    gain.gain.exponentialRampToValueAtTime(PEAK_GAIN, at + ATTACK_S);
    gain.gain.exponentialRampToValueAtTime(SILENT_GAIN, at + RELEASE_S);
    oscillator.connect(gain);
    gain.connect(audio.destination);
    oscillator.onended = () => {
      into.delete(oscillator);
      // The last tone of a counted pattern has ended: nothing more will sound until the next signal.
      if (into.size === 0 && playback?.oscillators === into && !playback.refill) {
        playback = undefined;
        rest(audio);
      }
    };
    oscillator.start(at);
    oscillator.stop(at + TONE_LENGTH_S);
    into.add(oscillator);
  }

  function playSignal(pattern: SignalPattern, times = 1): void {
    stopSignal();
    // The desktop web view lets a program play without a press; a browser tab needs one first.
    if (options.isNativeHost) openAudio();
    const audio = context;
    if (!audio) return;
    if (audio.state !== 'running') resume(audio);

    const tones = SIGNAL_TONES[pattern];
    const period = patternPeriod(pattern);
    const current: Playback = { oscillators: new Set(), refill: undefined };
    const origin = audio.currentTime;
    const count = times > 0 ? Math.floor(times) : Infinity;
    let scheduled = 0;

    const scheduleUntil = (limit: number) => {
      // Each start is computed from the origin, so hours of repeats do not drift by summed rounding.
      while (scheduled < count) {
        const start = origin + scheduled * period;
        if (start >= limit) break;
        for (const [i, frequency] of tones.entries()) {
          tone(audio, current.oscillators, frequency, start + i * TONE_SPACING_S);
        }
        scheduled += 1;
      }
    };

    if (times > 0) {
      scheduleUntil(Infinity);
    } else {
      scheduleUntil(audio.currentTime + LOOK_AHEAD_S);
      current.refill = scheduler.every(REFILL_INTERVAL_MS, () => scheduleUntil(audio.currentTime + LOOK_AHEAD_S));
    }
    playback = current;
  }

  function stopSignal(): void {
    const stopping = playback;
    if (!stopping) return;
    playback = undefined;
    stopping.refill?.();
    for (const oscillator of stopping.oscillators) {
      oscillator.onended = null;
      try {
        oscillator.stop();
      } catch {
        // Already stopped, or never started.
      }
      oscillator.disconnect();
    }
    stopping.oscillators.clear();
    if (context) rest(context);
  }

  function listenForUnlock(target: Pick<EventTarget, 'addEventListener' | 'removeEventListener'>): () => void {
    const options = { capture: true, passive: true } as const;
    target.addEventListener('pointerdown', unlockAudio, options);
    target.addEventListener('keydown', unlockAudio, options);
    return () => {
      target.removeEventListener('pointerdown', unlockAudio, options);
      target.removeEventListener('keydown', unlockAudio, options);
    };
  }

  async function canPlay(): Promise<boolean> {
    const audio = ensureContext();
    if (!audio) return false;
    if (audio.state === 'running') return true;
    try {
      await audio.resume();
    } catch {
      return false;
    }
    rest(audio);
    return true;
  }

  return { unlockAudio, playSignal, stopSignal, listenForUnlock, canPlay };
}

function pageAudioContext(): SignalAudioContext | undefined {
  const scope = globalThis as { AudioContext?: new () => AudioContext; webkitAudioContext?: new () => AudioContext };
  const Context = scope.AudioContext ?? scope.webkitAudioContext;
  return Context ? new Context() : undefined;
}

export const soundSignals: SoundSignals = createSoundSignals({ createContext: pageAudioContext, isNativeHost });
export const { unlockAudio, playSignal, stopSignal } = soundSignals;

// Browsers allow sound only after a press; the first press anywhere unlocks it for later breaks.
// The desktop host needs no unlock, so there no press is watched.
if (typeof window !== 'undefined' && !isNativeHost) soundSignals.listenForUnlock(window);

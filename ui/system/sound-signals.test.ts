import { describe, expect, it } from 'vitest';
import { ManualClock } from '../core/manual-clock';
import { createSoundSignals, type SignalAudioContext } from './sound-signals';

interface RecordedTone {
  frequency: number;
  type: string;
  start: number;
  stop: number;
  /** The moment the tone was silenced early, if it was. */
  cutAt?: number;
  disconnected: boolean;
  envelope: [string, number, number][];
  destination: boolean;
}

/** Records every tone as scheduled; ended tones are announced by `render`, as the audio thread would. */
class RecordingAudioContext {
  currentTime = 0;
  state = 'suspended';
  resumes = 0;
  tones: RecordedTone[] = [];
  private live: { tone: RecordedTone; node: { onended: (() => void) | null } }[] = [];
  readonly destination = {} as AudioNode;

  resume(): Promise<void> {
    this.resumes += 1;
    this.state = 'running';
    return Promise.resolve();
  }

  closes = 0;
  close(): Promise<void> {
    this.closes += 1;
    this.state = 'closed';
    return Promise.resolve();
  }

  suspends = 0;
  suspend(): Promise<void> {
    this.suspends += 1;
    this.state = 'suspended';
    return Promise.resolve();
  }

  createGain(): GainNode {
    const envelope: [string, number, number][] = [];
    const gain = {
      gain: {
        setValueAtTime: (v: number, t: number) => envelope.push(['set', v, t]),
        exponentialRampToValueAtTime: (v: number, t: number) => envelope.push(['exp', v, t]),
      },
      envelope,
      target: undefined as unknown,
      connect: (to: unknown) => {
        gain.target = to;
      },
    };
    return gain as unknown as GainNode;
  }

  createOscillator(): OscillatorNode {
    const tone: RecordedTone = {
      frequency: 0,
      type: '',
      start: NaN,
      stop: NaN,
      disconnected: false,
      envelope: [],
      destination: false,
    };
    const node = {
      type: '',
      frequency: { value: 0 },
      onended: null as (() => void) | null,
      connect: (gain: { envelope: RecordedTone['envelope']; target: unknown }) => {
        tone.envelope = gain.envelope;
        // The gain is connected after the oscillator; look at its target once scheduling is done.
        queueMicrotask(() => (tone.destination = gain.target === this.destination));
      },
      disconnect: () => (tone.disconnected = true),
      start: (t: number) => {
        tone.frequency = node.frequency.value;
        tone.type = node.type;
        tone.start = t;
        this.tones.push(tone);
        this.live.push({ tone, node });
      },
      stop: (t?: number) => {
        if (Number.isNaN(tone.stop)) tone.stop = t ?? 0;
        else tone.cutAt = t ?? this.currentTime;
      },
    };
    return node as unknown as OscillatorNode;
  }

  /** Moves the audio clock, ending every tone whose stop time has passed. */
  render(until: number): void {
    this.currentTime = until;
    const ended = this.live.filter(({ tone }) => Math.min(tone.stop, tone.cutAt ?? Infinity) <= until);
    this.live = this.live.filter((entry) => !ended.includes(entry));
    for (const { node } of ended) node.onended?.();
  }

  /** Tones that will still sound after `t`: not cut, or cut after they would have ended anyway. */
  audibleAfter(t: number): RecordedTone[] {
    return this.tones.filter((tone) => tone.stop > t && !(tone.cutAt !== undefined && tone.cutAt <= t) && !tone.disconnected);
  }
}

function setUp(native = true) {
  const audio = new RecordingAudioContext();
  const clock = new ManualClock();
  let created = 0;
  const signals = createSoundSignals({
    createContext: () => {
      created += 1;
      return audio as unknown as SignalAudioContext;
    },
    isNativeHost: native,
    scheduler: clock,
  });
  return { audio, clock, signals, created: () => created };
}

const starts = (audio: RecordingAudioContext) => audio.tones.map((t) => [t.frequency, +t.start.toFixed(6)]);

describe('playSignal', () => {
  it.each([
    {
      pattern: 'break' as const,
      times: 2,
      tones: [
        [660, 0],
        [880, 0.25],
        [660, 0.5],
        [880, 0.75],
        [660, 1.6],
        [880, 1.85],
        [660, 2.1],
        [880, 2.35],
      ],
      lastEnd: 2.59,
    },
    { pattern: 'next' as const, times: 1, tones: [[880, 0]], lastEnd: 0.24 },
    {
      pattern: 'back' as const,
      times: 5,
      tones: [0, 1.1, 2.2, 3.3, 4.4].flatMap((at) => [
        [880, at],
        [660, +(at + 0.25).toFixed(6)],
      ]),
      lastEnd: 4.89,
    },
  ])('$pattern ×$times schedules every tone on the audio clock at once', async ({ pattern, times, tones, lastEnd }) => {
    const { audio, clock, signals } = setUp();
    audio.currentTime = 10;
    signals.playSignal(pattern, times);
    await Promise.resolve();

    expect(audio.tones.map((t) => [t.frequency, +(t.start - 10).toFixed(6)])).toEqual(tones);
    const last = audio.tones.at(-1)!;
    expect(last.stop - 10).toBeCloseTo(lastEnd, 9);
    expect(clock.pending()).toEqual({ once: 0, repeating: 0 });
    for (const tone of audio.tones) {
      expect(tone.type).toBe('sine');
      expect(tone.stop - tone.start).toBeCloseTo(0.24, 9);
      expect(tone.destination).toBe(true);
      expect(tone.envelope.map(([kind, value, at]) => [kind, value, +(at - tone.start).toFixed(6)])).toEqual([
        ['set', 0.0001, 0],
        ['exp', 0.3, 0.02],
        ['exp', 0.0001, 0.22],
      ]);
    }
  });

  it('repeats until stopped, topping up 90 s ahead every 20 s, and silences even tones scheduled ahead', () => {
    const { audio, clock, signals } = setUp();
    signals.playSignal('break', 0);
    // Repetitions start every 1.6 s while the start is before 90 s: 0, 1.6, …, 89.6 → 57 of them.
    expect(audio.tones).toHaveLength(57 * 4);

    for (let minute = 1; minute <= 6; minute++) {
      audio.render(minute * 20);
      clock.advance(20000);
    }
    // After two minutes of audio time the schedule reaches 210 s and no further, without gaps.
    const periods = audio.tones.filter((_, i) => i % 4 === 0).map((t) => t.start);
    periods.slice(1).forEach((start, i) => expect(start - periods[i]!).toBeCloseTo(1.6, 9));
    expect(periods.at(-1)).toBeLessThan(120 + 90);
    expect(periods.at(-1)).toBeGreaterThan(120 + 90 - 1.6);

    audio.render(121);
    signals.stopSignal();
    expect(audio.audibleAfter(121)).toEqual([]);
    const count = audio.tones.length;
    clock.advance(60000);
    expect(audio.tones).toHaveLength(count);
    expect(clock.pending()).toEqual({ once: 0, repeating: 0 });
  });

  it('cuts the current playback off when another one starts', () => {
    const { audio, signals } = setUp();
    signals.playSignal('back', 3);
    const first = [...audio.tones];
    audio.render(0.3);
    signals.playSignal('next');

    // The first tone is over by then; the rest are cut.
    expect(first.map((tone) => tone.disconnected)).toEqual([false, true, true, true, true, true]);
    expect(audio.audibleAfter(0.3).map((t) => [t.frequency, t.start])).toEqual([[880, 0.3]]);
  });

  it('forgets ended tones, so a stop touches only what still sounds', () => {
    const { audio, signals } = setUp();
    signals.playSignal('back', 2);
    audio.render(1.2); // the first repetition is over
    signals.stopSignal();
    expect(audio.tones.map((t) => t.disconnected)).toEqual([false, false, true, true]);
    signals.stopSignal(); // nothing playing: nothing happens
  });
});

describe('audio unlock', () => {
  it('in a plain browser stays silent until a press creates and resumes the context, which then sleeps', async () => {
    const { audio, signals, created } = setUp(false);
    signals.playSignal('next');
    expect([created(), audio.tones.length]).toEqual([0, 0]);

    const page = new EventTarget();
    const remove = signals.listenForUnlock(page);
    page.dispatchEvent(new Event('keydown'));
    page.dispatchEvent(new Event('pointerdown'));
    expect([created(), audio.resumes]).toEqual([1, 1]);
    await Promise.resolve();
    expect([audio.state, audio.suspends]).toEqual(['suspended', 1]);

    signals.playSignal('next');
    expect(audio.tones).toHaveLength(1);
    remove();
  });

  it('tells whether a tone can be played: no Web Audio, or an audio device the system refuses, cannot', async () => {
    const { audio, signals } = setUp();
    expect(await signals.canPlay()).toBe(true);
    expect(audio.state).toBe('closed'); // opened only to ask
    const refusing = new RecordingAudioContext();
    refusing.resume = () => Promise.reject(new DOMException('Failed to start the audio device', 'InvalidStateError'));
    const noDevice = createSoundSignals({ createContext: () => refusing as unknown as SignalAudioContext, isNativeHost: true });
    expect(await noDevice.canPlay()).toBe(false);
    const none = createSoundSignals({ createContext: () => undefined, isNativeHost: true });
    expect(await none.canPlay()).toBe(false);
  });

  it('in a native host creates the context on the first signal, not at a press, and resumes a suspended one', () => {
    const { audio, signals, created } = setUp(true);
    const page = new EventTarget();
    signals.listenForUnlock(page);
    page.dispatchEvent(new Event('pointerdown'));
    signals.unlockAudio();
    expect(created()).toBe(0);
    signals.playSignal('next');
    expect([created(), audio.resumes, audio.tones.length]).toEqual([1, 1, 1]);
    audio.state = 'suspended';
    signals.playSignal('next');
    // The signal before was cut, which closed its context: a new one, resumed.
    expect([created(), audio.resumes]).toEqual([2, 2]);
  });

  it('closes the context between signals in the desktop host: after a counted pattern ends, after a stop', async () => {
    const { audio, signals, created } = setUp(true);
    signals.playSignal('break', 2);
    expect(audio.state).toBe('running');
    audio.render(2);
    expect(audio.closes).toBe(0); // tones still to come
    audio.render(3);
    expect([audio.state, audio.closes, audio.suspends]).toEqual(['closed', 1, 0]);

    signals.playSignal('break', 0);
    expect(created()).toBe(2); // a new context for the new signal
    audio.render(200); // endless: keeps running across its own tones
    expect(audio.state).toBe('running');
    signals.stopSignal();
    expect([audio.state, audio.closes]).toEqual(['closed', 2]);

    const page = new EventTarget();
    signals.listenForUnlock(page);
    signals.playSignal('next');
    page.dispatchEvent(new Event('pointerdown')); // a press while a signal sounds leaves it playing
    await Promise.resolve();
    expect([created(), audio.state]).toEqual([3, 'running']);
  });

  it('plays nothing and throws nothing where the page has no Web Audio', () => {
    const signals = createSoundSignals({
      createContext: () => {
        throw new Error('no audio');
      },
      isNativeHost: true,
    });
    expect(() => signals.playSignal('break', 0)).not.toThrow();
    signals.stopSignal();
  });
});

import type { ComponentChildren } from 'preact';
import { useState } from 'preact/hooks';
import type { Phase } from '../core/break-timer';
import './timer-dial.css';

/** The drawing space is 320 square; the ring's stroke runs from radius 142 to 160. */
const CENTRE = 160;
const RADIUS = 151;
const STROKE = 18;
export const DIAL_CIRCUMFERENCE = 2 * Math.PI * RADIUS;

/** Phases whose ring shows the share still to run; the others always show a full ring. */
const COUNTING: ReadonlySet<Phase> = new Set(['working', 'snoozed', 'exercising']);

/** The part of the ring to hide, as a dash offset: the arc left runs clockwise from 12 o'clock. */
export function dialDashOffset(phase: Phase, progress: number): number {
  if (!COUNTING.has(phase) || !Number.isFinite(progress)) return 0;
  return DIAL_CIRCUMFERENCE * Math.min(1, Math.max(0, progress));
}

/**
 * The offset in whole units of the drawing (about a pixel). A 30-minute period moves the arc by
 * a tenth of a unit per tick; passing each of those on would restart the offset's transition four
 * times a second and keep the page repainting for the whole working period.
 */
export function visibleOffset(phase: Phase, progress: number): number {
  return Math.round(dialDashOffset(phase, progress));
}

/**
 * A working period's progress as of the readout's whole second (rounded up, as the readout is).
 * Its arc moves without a glide; drawn from this, it can change only in the frame where the
 * readout changes too, so a second costs the page one repaint instead of two.
 */
export function readoutProgress(remainingMs: number, durationMs: number): number {
  if (!(durationMs > 0) || !Number.isFinite(remainingMs)) return 0;
  const shown = Math.max(0, Math.ceil(remainingMs / 1000)) * 1000;
  return Math.min(1, Math.max(0, 1 - shown / durationMs));
}

// Ids of separate render roots would collide under useId; a page-wide counter cannot.
let dialCount = 0;

export interface TimerDialProps {
  phase: Phase;
  /** A due break held back while the user is busy: drawn calm, not calling. */
  held?: boolean;
  /** The share of the current timed phase that has passed, 0 to 1. */
  progress: number;
  /** Laid over the middle of the ring: the readout and caption, or the phase's button. */
  children?: ComponentChildren;
}

/**
 * The round countdown. It only draws; the smooth motion between the timer's redraws comes
 * from the stylesheet's transition of the dash offset, not from drawing more often.
 */
export function TimerDial({ phase, held = false, progress, children }: TimerDialProps) {
  const [gradient] = useState(() => `dial-gradient-${++dialCount}`);
  const circumference = DIAL_CIRCUMFERENCE.toFixed(3);
  return (
    <div class={held ? `ring ring-${phase} ring-held-break` : `ring ring-${phase}`}>
      <svg class="ring-drawing" viewBox="0 0 320 320" aria-hidden="true" focusable="false">
        <defs>
          {/* The arc is turned a quarter back to start at 12 o'clock, and its gradient box with
              it; running the gradient from the box's top-right puts colour A at the top-left on screen. */}
          <linearGradient id={gradient} x1="1" y1="0" x2="0" y2="1">
            <stop offset="0%" class="ring-stop-a" />
            <stop offset="100%" class="ring-stop-b" />
          </linearGradient>
        </defs>
        <circle class="ring-track" cx={CENTRE} cy={CENTRE} r={RADIUS} fill="none" stroke-width={STROKE} />
        <circle
          class="ring-arc"
          cx={CENTRE}
          cy={CENTRE}
          r={RADIUS}
          fill="none"
          stroke={`url(#${gradient})`}
          stroke-width={STROKE}
          stroke-linecap="round"
          stroke-dasharray={`${circumference} ${circumference}`}
          transform={`rotate(-90 ${CENTRE} ${CENTRE})`}
          style={{ strokeDashoffset: visibleOffset(phase, progress) }}
        />
      </svg>
      <div class="ring-center">{children}</div>
    </div>
  );
}

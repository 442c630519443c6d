import type { ComponentChildren } from 'preact';
import type { Phase } from '../core/break-timer';

// Stands in for the view layer's dial until it lands; same inputs, no drawing.
export function formatClock(ms: number): string {
  const s = Math.ceil(Math.max(0, ms) / 1000);
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${pad(Math.floor(s / 60))}:${pad(s % 60)}`;
}

export function TimerDial({ phase, children }: { phase: Phase; progress: number; children?: ComponentChildren }) {
  return (
    <div class={`ring ring-${phase}`}>
      <div class="ring-center">{children}</div>
    </div>
  );
}

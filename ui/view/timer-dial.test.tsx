// @vitest-environment happy-dom
import { cleanup, render, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it } from 'vitest';
import type { Phase } from '../core/break-timer';
import { formatClock } from './format-clock';
import { DIAL_CIRCUMFERENCE, readoutProgress, TimerDial, visibleOffset } from './timer-dial';

const C = DIAL_CIRCUMFERENCE;

afterEach(cleanup);

function drawDial(phase: Phase, progress: number) {
  const { container } = render(
    <TimerDial phase={phase} progress={progress}>
      <span class="ring-time">12:34</span>
    </TimerDial>,
  );
  const ring = container.firstElementChild as HTMLElement;
  const arc = ring.querySelector<SVGCircleElement>('.ring-arc')!;
  return { ring, arc, hidden: Number(arc.style.strokeDashoffset) };
}

describe('TimerDial', () => {
  it('leaves the arc alone while a long period moves it by less than a unit', () => {
    // Two ticks (250 ms) apart in a 30-minute working period.
    const first = drawDial('working', 600000 / 1800000).hidden;
    cleanup();
    const second = drawDial('working', 600250 / 1800000).hidden;
    expect(second).toBe(first);
  });

  it('moves a working arc drawn from the readout only in the frames where the readout turns', () => {
    // Every 250 ms tick (and odd moments between) of a few minutes at the start, middle and end
    // of periods of several lengths, including ones that are not whole seconds.
    for (const duration of [5 * 60000, 30 * 60000, 240 * 60000, 90500]) {
      let readout = formatClock(duration);
      let offset = visibleOffset('working', readoutProgress(duration, duration));
      let arcMoves = 0;
      for (let elapsed = 0; elapsed <= duration; elapsed += elapsed % 1000 === 500 ? 137 : 250 - (elapsed % 250)) {
        const remaining = duration - elapsed;
        const nextReadout = formatClock(remaining);
        const nextOffset = visibleOffset('working', readoutProgress(remaining, duration));
        if (nextOffset !== offset) {
          expect(nextReadout, `${duration} ms period, ${elapsed} ms in`).not.toBe(readout);
          arcMoves += 1;
        }
        readout = nextReadout;
        offset = nextOffset;
      }
      // The arc still runs its whole way, one unit at a time or faster.
      expect(offset).toBe(Math.round(C));
      expect(arcMoves).toBeGreaterThanOrEqual(Math.min(Math.round(C), Math.floor(duration / 1000)));
    }
    expect(readoutProgress(Number.NaN, 1000)).toBe(0);
    expect(readoutProgress(500, 0)).toBe(0);
  });

  // The hidden share of the ring: a full ring hides nothing, a used-up phase hides all of it.
  it.each<[Phase, number, number]>([
    ['working', 0, 0],
    ['working', 0.25, 0.25],
    ['working', 1, 1],
    ['snoozed', 0.5, 0.5],
    ['exercising', 0.9, 0.9],
    ['idle', 0.6, 0],
    ['alert', 0.6, 0],
    ['back', 1, 0],
    // Out-of-range progress would draw past the ring's start or a second lap.
    ['working', -0.5, 0],
    ['working', 1.7, 1],
    ['exercising', Number.NaN, 0],
  ])('%s at progress %d hides %d of the ring', (phase, progress, share) => {
    const { ring, arc, hidden } = drawDial(phase, progress);
    expect(ring.className).toBe(`ring ring-${phase}`);
    expect(Math.abs(hidden - C * share)).toBeLessThanOrEqual(0.5); // whole units of the drawing
    expect(arc.getAttribute('stroke-dasharray')).toBe(`${C.toFixed(3)} ${C.toFixed(3)}`);
  });

  it('starts the arc at 12 o\'clock, strokes it with its own gradient and keeps the centre readable', () => {
    const { ring, arc } = drawDial('working', 0.25);
    const svg = ring.querySelector('svg')!;
    expect(svg.getAttribute('aria-hidden')).toBe('true');
    expect(svg.getAttribute('viewBox')).toBe('0 0 320 320');
    expect(arc.getAttribute('transform')).toBe('rotate(-90 160 160)');
    expect(arc.getAttribute('stroke-linecap')).toBe('round');
    const gradientId = svg.querySelector('linearGradient')!.id;
    expect(arc.getAttribute('stroke')).toBe(`url(#${gradientId})`);
    expect(screen.getByText('12:34').closest('[aria-hidden]')).toBeNull();
  });

  it('gives every dial on a page its own gradient', () => {
    const first = drawDial('alert', 0).ring.querySelector('linearGradient')!.id;
    const second = drawDial('working', 0).ring.querySelector('linearGradient')!.id;
    expect(first).not.toBe(second);
  });
});

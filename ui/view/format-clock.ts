/**
 * The dial's readout: whole seconds, rounded up, as minutes and seconds. Rounding up keeps
 * 00:00 for the moment the phase is really over; the minutes keep growing past 59 rather than
 * turning into hours, since a working period may last up to four hours.
 */
export function formatClock(ms: number): string {
  // A remaining time can only be unknown or past by mistake; either way nothing is left.
  const seconds = Number.isFinite(ms) && ms > 0 ? Math.ceil(ms / 1000) : 0;
  return `${twoDigits(Math.floor(seconds / 60))}:${twoDigits(seconds % 60)}`;
}

function twoDigits(n: number): string {
  return String(n).padStart(2, '0');
}

/**
 * The desktop host's away source, handed to the break cycle: the user left the computer (the
 * lock, sleep, or the last input before a minute without any) or came back. The payload is
 * described beside the host's source (host/src/away_monitor.hpp); the moments are the host's
 * wall clock in milliseconds since the epoch.
 *
 * Events sent before the page listened are lost, so the page also asks once (`away_state`) at
 * start; an event that arrives before that answer is newer, and the answer is then ignored.
 */
import { bridgeGlobal } from './bridge-global';
import { onHostEvent } from './host-events';

export type AwayReport = { away: true; since: number } | { away: false; since: number; at: number };

export interface AwayTarget {
  awayStarted(since: number): void;
  awayEnded(since: number, at: number): void;
}

const moment = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value) && value > 0;

/** A report from the host, or null for anything else (a state that is not away, a malformed payload). */
export function parseAwayReport(payload: unknown): AwayReport | null {
  if (typeof payload !== 'object' || payload === null) return null;
  const { away, since, at } = payload as Record<string, unknown>;
  if (away === true && moment(since)) return { away, since };
  if (away === false && moment(since) && moment(at) && at >= since) return { away, since, at };
  return null;
}

/** Feeds the host's reports to `target` until the returned function is called. */
export function watchAway(target: AwayTarget, scope: object = globalThis): () => void {
  let live = true;
  let heard = false;
  const apply = (report: AwayReport | null) => {
    if (!live || !report) return;
    if (report.away) target.awayStarted(report.since);
    else target.awayEnded(report.since, report.at);
  };
  const stop = onHostEvent(
    'away',
    (payload) => {
      heard = true;
      apply(parseAwayReport(payload));
    },
    scope,
  );
  bridgeGlobal(scope)
    ?.invoke('away_state', {})
    .then(
      (state) => {
        if (!heard) apply(parseAwayReport(state));
      },
      () => {},
    );
  return () => {
    live = false;
    stop();
  };
}

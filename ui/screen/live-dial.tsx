import type { Phase } from '../core/break-timer';
import type { BreakCycle } from '../cycle/break-cycle';
import type { HeldReason } from '../cycle/break-hold';
import type { Localizer } from '../locales/localizer';
import { formatClock } from '../view/format-clock';
import { readoutProgress, TimerDial } from '../view/timer-dial';
import { useCountdown } from './use-cycle';

interface LiveDialProps {
  cycle: BreakCycle;
  phase: Phase;
  /** Why a due break waits unannounced, if it does. */
  held?: HeldReason | null;
  step: number;
  perBreak: number;
  localizer: Localizer;
  onStart: () => void;
  onGo: () => void;
  onBack: () => void;
}

/**
 * The dial follows the timer's tick on its own, so that four times a second only the readout and
 * the ring are drawn again, not the lists and cards around them.
 */
export function LiveDial({ cycle, phase, held = null, step, perBreak, localizer, onStart, onGo, onBack }: LiveDialProps) {
  const view = useCountdown(cycle);
  const t = localizer.translate;
  let centre;
  if (phase === 'idle') {
    centre = (
      <>
        <span class="ring-label">{t('phase.idle')}</span>
        <button type="button" class="btn btn-primary btn-big" onClick={onStart}>
          {t('actions.start')}
        </button>
      </>
    );
  } else if (phase === 'alert') {
    centre = (
      <>
        {held ? (
          <span class="ring-label ring-held" role="status">
            {t(`held.${held}`)}
          </span>
        ) : (
          <span class="ring-label strong">{t('phase.alert')}</span>
        )}
        <button type="button" class="btn btn-go" onClick={onGo}>
          {t('actions.go')}
        </button>
      </>
    );
  } else if (phase === 'back') {
    centre = (
      <>
        <span class="ring-check" aria-hidden="true">
          ✓
        </span>
        <span class="ring-label strong">{t('phase.back')}</span>
        <button type="button" class="btn btn-primary btn-big" onClick={onBack}>
          {t('actions.backToWork')}
        </button>
      </>
    );
  } else {
    const caption = t(`phase.${phase}`);
    centre = (
      <>
        <span class="ring-time">{formatClock(view.remainingMs)}</span>
        <span class="ring-label">
          {phase === 'exercising' && perBreak > 1 ? `${step + 1} / ${perBreak} · ${caption}` : caption}
        </span>
      </>
    );
  }
  // The layout's phase decides the centre; the view only feeds the countdown.
  let progress = 0;
  if (view.phase === phase) progress = phase === 'working' ? readoutProgress(view.remainingMs, view.durationMs) : view.progress;
  return (
    <TimerDial phase={phase} held={held !== null} progress={progress}>
      {centre}
    </TimerDial>
  );
}

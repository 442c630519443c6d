import type { Localizer } from '../locales/localizer';
import './done-today.css';

/** Today's done tally; pressing it opens the history of every day. */
export function DoneToday({ count, localizer, onOpen }: { count: number; localizer: Localizer; onOpen: () => void }) {
  const t = localizer.translate;
  return (
    <button type="button" class="done-today" aria-haspopup="dialog" onClick={onOpen}>
      <span class="done-count">{count}</span> <span class="done-label">{t('today.doneLabel')}</span>
      <span class="done-history">
        {t('history.open')} <span aria-hidden="true">›</span>
      </span>
    </button>
  );
}

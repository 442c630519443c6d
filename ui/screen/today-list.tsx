import type { Figure } from '../core/settings';
import type { TodayItem, TodayList } from '../core/series';
import type { PlannedExercise } from '../library/exercise-sets';
import type { Localizer } from '../locales/localizer';
import { BodyFigure } from '../view/body-figure';

interface ItemProps {
  item: TodayItem;
  entry: PlannedExercise;
  figure: Figure;
  badge: string | null;
  marks: { done: string; skipped: string };
  onShow: (id: string) => void;
}

function TodayEntry({ item, entry, figure, badge, marks, onShow }: ItemProps) {
  const { state } = item;
  return (
    <li class={`exercise ${state}${item.current ? ' current' : ''}`}>
      <button type="button" class="exercise-row" aria-haspopup="dialog" onClick={() => onShow(entry.id)}>
        <BodyFigure className="exercise-icon" spec={entry.muscles} sex={figure} crop />
        <span class="exercise-text">
          <span class="exercise-name">{entry.name}</span>
          {badge !== null && <span class="badge">{badge}</span>}
        </span>
        {item.repeats > 1 && <span class="exercise-times">×{item.repeats}</span>}
        {state !== 'todo' && (
          <span class={`exercise-mark ${state}`} aria-hidden="true">
            {state === 'done' ? '✓' : '–'}
          </span>
        )}
        {state !== 'todo' && <span class="visually-hidden">{marks[state]}</span>}
      </button>
    </li>
  );
}

export interface TodayListViewProps {
  entries: readonly PlannedExercise[];
  today: TodayList;
  perBreak: number;
  figure: Figure;
  localizer: Localizer;
  onShow: (id: string) => void;
}

/** Today's list: flat with one exercise per break, else one framed block per break. */
export function TodayListView({ entries, today, perBreak, figure, localizer, onShow }: TodayListViewProps) {
  const t = localizer.translate;
  const marks = { done: t('marks.done'), skipped: t('marks.skipped') };
  const upNext = perBreak === 1 ? t('upNext') : null;
  const row = (item: TodayItem) => (
    <TodayEntry
      key={item.id + ':' + item.index}
      item={item}
      entry={entries[item.index]!}
      figure={figure}
      badge={item.current ? upNext : null}
      marks={marks}
      onShow={onShow}
    />
  );
  if (perBreak <= 1) return <ol class="exercise-list">{today.items.map(row)}</ol>;
  return (
    <ol class="exercise-list in-blocks">
      {today.blocks.map((block, i) => (
        <li key={block.start} class={`exercise-block${i === today.activeBlock ? ' active' : ''}`}>
          <ol>{today.items.slice(block.start, block.end).map(row)}</ol>
        </li>
      ))}
    </ol>
  );
}

export interface RestartControlProps {
  enabled: boolean;
  confirming: boolean;
  localizer: Localizer;
  onOpen: () => void;
  onConfirm: () => void;
  onCancel: () => void;
}

export function RestartControl({ enabled, confirming, localizer, onOpen, onConfirm, onCancel }: RestartControlProps) {
  const t = localizer.translate;
  if (!confirming) {
    return (
      <button type="button" class="btn btn-link restart-series" disabled={!enabled} onClick={onOpen}>
        <span aria-hidden="true">↺</span> {t('today.restart')}
      </button>
    );
  }
  return (
    <div class="restart-confirm">
      {t('today.restartConfirm')}
      <div class="restart-confirm-actions">
        <button type="button" class="btn btn-primary btn-small" onClick={onConfirm}>
          {t('today.restartYes')}
        </button>
        <button type="button" class="btn btn-link btn-small" onClick={onCancel}>
          {t('today.restartNo')}
        </button>
      </div>
    </div>
  );
}

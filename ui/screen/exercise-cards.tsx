import type { Figure } from '../core/settings';
import type { PlannedExercise } from '../library/exercise-sets';
import { BodyFigure } from '../view/body-figure';

export interface ExerciseCardProps {
  entry: PlannedExercise;
  eyebrow: string;
  figure: Figure;
  onShow: (id: string) => void;
}

/** The current exercise under the dial, with one exercise per break. */
export function ExerciseCard({ entry, eyebrow, figure, onShow }: ExerciseCardProps) {
  return (
    <button type="button" class="exercise-card" aria-haspopup="dialog" onClick={() => onShow(entry.id)}>
      <BodyFigure className="exercise-card-icon" spec={entry.muscles} sex={figure} />
      <span>
        <span class="eyebrow">{eyebrow}</span>
        <span class="exercise-card-name">{entry.name}</span>
        {entry.description !== '' && <span class="exercise-card-desc">{entry.description}</span>}
      </span>
    </button>
  );
}

export interface BlockCardProps {
  /** The entries of the active block, in order. */
  entries: readonly PlannedExercise[];
  /** Position of the current entry within `entries`, -1 when it lies outside. */
  current: number;
  eyebrow: string;
  figure: Figure;
  onShow: (id: string) => void;
}

/** The exercises of the running break, the current one drawn whole and described. */
export function BlockCard({ entries, current: currentAt, eyebrow, figure, onShow }: BlockCardProps) {
  return (
    <div class="exercise-card block-card">
      <span class="eyebrow">{eyebrow}</span>
      <ol class="block-card-list">
        {entries.map((entry, i) => {
          const current = i === currentAt;
          return (
            <li key={entry.id + ':' + i} class={current ? 'active' : undefined}>
              <button type="button" class="block-card-row" aria-haspopup="dialog" onClick={() => onShow(entry.id)}>
                <BodyFigure className="exercise-card-icon" spec={entry.muscles} sex={figure} crop={!current} />
                <span>
                  <span class="exercise-card-name">{entry.name}</span>
                  {current && entry.description !== '' && (
                    <span class="exercise-card-desc">{entry.description}</span>
                  )}
                </span>
              </button>
            </li>
          );
        })}
      </ol>
    </div>
  );
}

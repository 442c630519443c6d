import { useId, useMemo, useState } from 'preact/hooks';
import type { DayKey } from '../core/day-key';
import type { ExerciseLog } from '../core/exercise-log';
import type { Figure } from '../core/settings';
import type { CustomSet } from '../library/exercise-sets';
import {
  csvFileName,
  exerciseResolver,
  historyFigures,
  logCsv,
  type BodyWork,
  type HistoryFigures,
} from '../library/history-model';
import type { UserExercise } from '../library/user-exercises';
import type { Localizer } from '../locales/localizer';
import { useLanguage } from '../locales/use-language';
import { SaveFailure, type SaveFailureKind, type SaveOutcome } from '../system/save-text-file';
import { BodyHeatFigure } from '../view/body-heat-figure';
import { DialogFrame } from './dialog-frame';
import './history-dialog.css';

export interface HistoryDialogProps {
  log: ExerciseLog;
  now: number;
  customSets: readonly CustomSet[];
  userExercises: readonly UserExercise[];
  figure: Figure;
  localizer: Localizer;
  /** Writes the CSV where the user chooses; rejects with the reason when it could not. */
  save: (suggestedName: string, text: string) => Promise<SaveOutcome>;
  onClose: () => void;
}

type T = Localizer['lookup'];

/** Noon of a day key on the local clock: a moment that surely lies in that calendar date. */
function noonOf(day: DayKey): Date {
  const [y, m, d] = day.split('-').map(Number);
  return new Date(y!, m! - 1, d!, 12);
}

const SHADES = [0, 1, 2, 3, 4] as const;

// Building a formatter costs far more than using one; the dialog draws a hundred dates.
const formatters = new Map<string, Intl.DateTimeFormat>();
function dateFormat(language: string, style: 'weekday' | 'long' | 'cell'): Intl.DateTimeFormat {
  const key = `${language}|${style}`;
  let format = formatters.get(key);
  if (!format) {
    const options: Intl.DateTimeFormatOptions =
      style === 'weekday'
        ? { weekday: 'short' }
        : style === 'long'
          ? { weekday: 'long', day: 'numeric', month: 'long' }
          : { weekday: 'short', day: 'numeric', month: 'long' };
    format = new Intl.DateTimeFormat(language, options);
    formatters.set(key, format);
  }
  return format;
}

function WeekBars({ figures, language, t }: { figures: HistoryFigures; language: string; t: T }) {
  const short = dateFormat(language, 'weekday');
  const long = dateFormat(language, 'long');
  const most = Math.max(1, ...figures.week.map((day) => day.done));
  return (
    <ol class="history-bars">
      {figures.week.map(({ day, done }) => (
        <li key={day} class={day === figures.today ? 'history-bar today' : 'history-bar'}>
          <span class="history-bar-count" aria-hidden="true">
            {done}
          </span>
          <span class="history-bar-track" aria-hidden="true">
            <span class="history-bar-fill" style={{ height: `${(done / most) * 100}%` }} />
          </span>
          <span class="history-bar-day" aria-hidden="true">
            {short.format(noonOf(day))}
          </span>
          <span class="visually-hidden">{t('history.dayDone', { day: long.format(noonOf(day)), count: done })}</span>
        </li>
      ))}
    </ol>
  );
}

function WeekGrid({ figures, language, t }: { figures: HistoryFigures; language: string; t: T }) {
  const long = dateFormat(language, 'cell');
  return (
    <>
      <ol class="history-grid">
        {figures.weeks.flat().map(({ day, done, level }) => {
          const label = t('history.dayDone', { day: long.format(noonOf(day)), count: done });
          return (
            <li key={day} class={`history-cell level-${level}`} title={label}>
              <span class="visually-hidden">{label}</span>
            </li>
          );
        })}
      </ol>
      <div class="history-legend" aria-hidden="true">
        <span>{t('history.less')}</span>
        {SHADES.map((level) => (
          <span key={level} class={`history-cell level-${level}`} />
        ))}
        <span>{t('history.more')}</span>
      </div>
    </>
  );
}

const numberFormats = new Map<string, Intl.NumberFormat>();
function weightText(weight: number, language: string): string {
  let format = numberFormats.get(language);
  if (!format) {
    format = new Intl.NumberFormat(language, { maximumFractionDigits: 1 });
    numberFormats.set(language, format);
  }
  return format.format(weight);
}

function BodyAreas({ work, figure, language, t }: { work: BodyWork; figure: Figure; language: string; t: T }) {
  const muscle = (id: string) => t(`muscleNames.${id}`);
  return (
    <div class="history-body">
      <div class="history-figures">
        {(['front', 'back'] as const).map((view) => (
          <figure key={view} class="history-figure">
            <BodyHeatFigure levels={work.levels} view={view} sex={figure} className="history-figure-svg" />
            <figcaption>{t(`history.${view}`)}</figcaption>
          </figure>
        ))}
      </div>
      <div class="history-areas">
        <h4>{t('history.topAreas')}</h4>
        {work.worked.length === 0 ? (
          <p class="history-note">{t('history.noAreas')}</p>
        ) : (
          <ol class="history-area-list">
            {work.worked.slice(0, 6).map(({ muscle: id, weight, level }) => (
              <li key={id}>
                <span class={`history-swatch level-${level}`} aria-hidden="true" />
                <span class="history-area-name">{muscle(id)}</span>
                <span class="history-area-weight">{weightText(weight, language)}</span>
              </li>
            ))}
          </ol>
        )}
        <h4>{t('history.notWorked')}</h4>
        <p class="history-note">
          {work.notWorked.length === 0 ? t('history.allWorked') : work.notWorked.map(muscle).join(', ')}
        </p>
      </div>
    </div>
  );
}

type ExportState = { kind: 'idle' | 'busy' | 'saved' } | { kind: 'failed'; failure: SaveFailureKind; detail: string };

/** The user's history, drawn from the exercise log: every figure comes from `history-model`. */
export function HistoryDialog(props: HistoryDialogProps) {
  const { log, now, customSets, userExercises, figure, localizer, save, onClose } = props;
  const language = useLanguage(localizer);
  const t = localizer.lookup;
  const ids = { title: useId(), subtitle: useId(), period: useId() };
  const [period, setPeriod] = useState<7 | 30>(7);
  const [exporting, setExporting] = useState<ExportState>({ kind: 'idle' });

  const resolve = useMemo(() => exerciseResolver(customSets, userExercises, language), [customSets, userExercises, language]);
  const figures = useMemo(() => historyFigures(log, now, resolve), [log, now, resolve]);

  const exportCsv = () => {
    if (exporting.kind === 'busy') return;
    setExporting({ kind: 'busy' });
    save(csvFileName(figures.today), logCsv(log, resolve, t('history.deleted'))).then(
      (outcome) => setExporting({ kind: outcome === 'saved' ? 'saved' : 'idle' }),
      (error: unknown) =>
        setExporting({
          kind: 'failed',
          failure: error instanceof SaveFailure ? error.kind : 'other',
          detail: error instanceof Error ? error.message : String(error),
        }),
    );
  };

  const { current, longest } = figures.streaks;
  return (
    <DialogFrame
      className="history"
      ids={ids}
      title={t('history.title')}
      subtitle={t('history.subtitle')}
      closeLabel={t('history.close')}
      onClose={onClose}
    >
      <div class="modal-scroll history-scroll" tabIndex={0} aria-labelledby={ids.title} role="region">
        {figures.empty && <p class="history-empty">{t('history.empty')}</p>}
        <div class="history-top">
          <section class="history-section">
            <h3>{t('history.week')}</h3>
            <WeekBars figures={figures} language={language} t={t} />
          </section>
          <section class="history-section">
            <h3>{t('history.streaks')}</h3>
            <dl class="history-streaks">
              <div>
                <dt>{t('history.streakCurrent')}</dt>
                <dd>{t('history.streakDays', { count: current })}</dd>
              </div>
              <div>
                <dt>{t('history.streakLongest')}</dt>
                <dd>{t('history.streakDays', { count: longest })}</dd>
              </div>
            </dl>
          </section>
        </div>
        <section class="history-section">
          <h3>{t('history.weeks')}</h3>
          <WeekGrid figures={figures} language={language} t={t} />
        </section>
        <section class="history-section">
          <div class="history-section-head">
            <h3 id={ids.period}>{t('history.body')}</h3>
            <div class="history-period" role="radiogroup" aria-labelledby={ids.period}>
              {([7, 30] as const).map((days) => (
                <label key={days} class={period === days ? 'picker-chip active' : 'picker-chip'}>
                  <input
                    type="radio"
                    class="visually-hidden"
                    name={ids.period}
                    checked={period === days}
                    onChange={() => setPeriod(days)}
                  />
                  {t(days === 7 ? 'history.period7' : 'history.period30')}
                </label>
              ))}
            </div>
          </div>
          <p class="history-note">{t('history.weightNote')}</p>
          <BodyAreas work={period === 7 ? figures.body7 : figures.body30} figure={figure} language={language} t={t} />
        </section>
        <section class="history-section">
          <h3>{t('history.topExercises')}</h3>
          {figures.top30.length === 0 ? (
            <p class="history-note">{t('history.noneDone')}</p>
          ) : (
            <ol class="history-top-list">
              {figures.top30.map((row) => (
                <li key={row.key ?? ''}>
                  <span class={row.name === null ? 'history-top-name deleted' : 'history-top-name'}>
                    {row.name ?? t('history.deleted')}
                  </span>
                  <span class="history-top-count">{t('history.times', { count: row.done })}</span>
                </li>
              ))}
            </ol>
          )}
        </section>
      </div>
      <footer class="modal-footer">
        <p class="modal-hint history-export-status" role="status">
          {exporting.kind === 'saved' && t('history.exportSaved')}
          {exporting.kind === 'failed' && t(`history.exportFailed.${exporting.failure}`)}
          {exporting.kind === 'failed' && exporting.detail && (
            <small class="history-export-detail">{t('history.exportDetail', { reason: exporting.detail })}</small>
          )}
        </p>
        <button type="button" class="btn btn-ghost" aria-disabled={exporting.kind === 'busy'} onClick={exportCsv}>
          {t('history.export')}
        </button>
        <button type="button" class="btn btn-primary" onClick={onClose}>
          {t('history.close')}
        </button>
      </footer>
    </DialogFrame>
  );
}

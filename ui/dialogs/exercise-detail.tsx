import { useEffect, useId, useState } from 'preact/hooks';
import type { Figure } from '../core/settings';
import { catalogExercise, exerciseTextFor, type ExerciseText } from '../library/catalog';
import type { BodyArea, Equipment, ExerciseKind } from '../library/classification';
import type { PlannedExercise, TextLookup } from '../library/exercise-sets';
import type { MuscleSpec } from '../library/muscle-spec';
import type { UserExerciseStore } from '../library/user-exercise-store';
import type { Localizer } from '../locales/localizer';
import { useLanguage } from '../locales/use-language';
import { BodyFigure } from '../view/body-figure';
import { CloseButton, Modal } from './modal';

/** An exercise the detail can show in full. */
export interface DetailRecord {
  kinds: readonly ExerciseKind[];
  equipment: readonly Equipment[];
  areas?: readonly BodyArea[];
  muscles: MuscleSpec;
  text: ExerciseText;
}

export type DetailSubject =
  | { record: DetailRecord; own: boolean }
  | { text: { name: string; short: string }; muscles: MuscleSpec };

export interface ExerciseDetailProps {
  subject: DetailSubject;
  figure: Figure;
  /** Put on the title, so the dialog around can be named by it. */
  titleId: string;
  t: TextLookup;
}

function MuscleRow({ label, names }: { label: string; names: readonly string[] }) {
  if (names.length === 0) return null;
  return (
    <li class="catalog-works-row">
      <span class="catalog-works-label">{label}</span>
      {names.map((name, i) => (
        <span key={i} class="catalog-works-name">
          {name}
        </span>
      ))}
    </li>
  );
}

/** The read-only description of one exercise: figure, name, tags, muscles and, for a full record, its sections. */
export function ExerciseDetail({ subject, figure, titleId, t }: ExerciseDetailProps) {
  const full = 'record' in subject ? subject.record : undefined;
  const spec = full ? full.muscles : 'muscles' in subject ? subject.muscles : undefined;
  const text = full ? full.text : 'text' in subject ? subject.text : undefined;
  if (!spec || !text) return null;
  const own = 'own' in subject && subject.own;
  const muscle = (id: string) => t(`muscleNames.${id}`);
  const { setup = '', steps = [], breathing = '', mistakes = [] } = full?.text ?? {};
  return (
    <article class="exercise-detail">
      <div class="catalog-hero">
        <div class="catalog-hero-icon">
          <BodyFigure spec={spec} sex={figure} crop className="catalog-hero-figure" />
        </div>
        <div class="catalog-hero-text">
          <h2 id={titleId} class="catalog-title">
            {text.name}
          </h2>
          <p class="catalog-short">{text.short !== '' ? text.short : t('exerciseNoDescription')}</p>
          {full && (
            <ul class="catalog-tags">
              {own && <li class="catalog-tag own">{t('catalog.ownTag')}</li>}
              {full.kinds.map((kind) => (
                <li key={kind} class="catalog-tag">
                  {t(`catalog.kinds.${kind}`)}
                </li>
              ))}
              {full.equipment.map((value) => (
                <li key={value} class="catalog-tag">
                  {t(`catalog.equipments.${value}`)}
                </li>
              ))}
            </ul>
          )}
        </div>
      </div>
      {(spec.main?.length ?? 0) + (spec.extra?.length ?? 0) + (spec.joints?.length ?? 0) > 0 && (
        <ul class="catalog-works">
          <MuscleRow
            label={t(spec.type === 'stretch' ? 'catalog.stretches' : 'catalog.worksMain')}
            names={(spec.main ?? []).map(muscle)}
          />
          <MuscleRow label={t('catalog.worksExtra')} names={(spec.extra ?? []).map(muscle)} />
          <MuscleRow label={t('catalog.joints')} names={(spec.joints ?? []).map((id) => t(`jointNames.${id}`))} />
        </ul>
      )}
      {setup !== '' && (
        <section class="catalog-section">
          <h3>{t('catalog.setup')}</h3>
          <p>{setup}</p>
        </section>
      )}
      {steps.length > 0 && (
        <section class="catalog-section">
          <h3>{t('catalog.steps')}</h3>
          <ol>
            {steps.map((line, i) => (
              <li key={i}>{line}</li>
            ))}
          </ol>
        </section>
      )}
      {breathing !== '' && (
        <section class="catalog-section">
          <h3>{t('catalog.breathing')}</h3>
          <p>{breathing}</p>
        </section>
      )}
      {mistakes.length > 0 && (
        <section class="catalog-section">
          <h3>{t('catalog.mistakes')}</h3>
          <ul>
            {mistakes.map((line, i) => (
              <li key={i}>{line}</li>
            ))}
          </ul>
        </section>
      )}
    </article>
  );
}

/** What the information dialog shows for a planned exercise: its own exercise, its catalog record under the entry's words, or its stored words. */
export function infoSubject(
  planned: PlannedExercise,
  own: { find(id: string): DetailRecord | undefined },
  language: string,
): DetailSubject {
  const user = planned.userExerciseId === undefined ? undefined : own.find(planned.userExerciseId);
  if (user) return { record: user, own: true };
  const catalog = planned.catalogId === undefined ? undefined : catalogExercise(planned.catalogId);
  if (catalog) {
    // The plan already holds the entry's words: the catalog's own in this language, or the user's
    // for an exercise renamed in the set; the rest of the description is the catalog's.
    const text = exerciseTextFor(catalog, language);
    return {
      record: { ...catalog, text: { ...text, name: planned.name, short: planned.description || text.short } },
      own: false,
    };
  }
  return { text: { name: planned.name, short: planned.description }, muscles: planned.muscles };
}

export interface ExerciseInfoProps {
  planned: PlannedExercise;
  figure: Figure;
  userExercises: UserExerciseStore;
  localizer: Localizer;
  onClose: () => void;
}

/** The details of one exercise of the active set, opened from today's list or the exercise card. */
export function ExerciseInfo({ planned, figure, userExercises, localizer, onClose }: ExerciseInfoProps) {
  const language = useLanguage(localizer);
  const [, setVersion] = useState(0);
  useEffect(() => userExercises.subscribe(() => setVersion((n) => n + 1)), [userExercises]);
  const titleId = useId();
  const t = localizer.lookup;
  return (
    <Modal className="exercise-info" labelledBy={titleId} onClose={onClose}>
      <div class="exercise-info-close">
        <CloseButton label={t('catalog.close')} onClick={onClose} />
      </div>
      <div class="exercise-info-scroll" tabIndex={0}>
        <ExerciseDetail
          subject={infoSubject(planned, userExercises, language)}
          figure={figure}
          titleId={titleId}
          t={t}
        />
      </div>
    </Modal>
  );
}

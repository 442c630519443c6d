import { useId, useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';
import type { Figure } from '../core/settings';
import { BODY_AREAS, EQUIPMENT, EXERCISE_KINDS } from '../library/classification';
import {
  buildUserExercise,
  canSave,
  copyName,
  initialValues,
  isChanged,
  modeOf,
  specFor,
  TEXT_LIMITS,
  toggled,
  type EditorValues,
  type ExerciseSource,
  type TextField,
} from '../library/exercise-editor-model';
import { makeId, type TextLookup } from '../library/exercise-sets';
import type { UserExercise } from '../library/user-exercises';
import type { UserExerciseStore } from '../library/user-exercise-store';
import type { Localizer } from '../locales/localizer';
import { useLanguage } from '../locales/use-language';
import { BodyFigure } from '../view/body-figure';
import { AutoGrowTextArea } from './auto-grow-text-area';
import { NameField, OptionalTextField } from './editor-fields';
import { CancelAndSubmit, DialogFrame } from './dialog-frame';

export interface ExerciseEditorProps {
  source: ExerciseSource;
  figure: Figure;
  localizer: Localizer;
  store: Pick<UserExerciseStore, 'save' | 'remove'>;
  onSaved: (exercise: UserExercise) => void;
  onDeleted: (id: string) => void;
  onClose: () => void;
  /** Milliseconds since the epoch; the page's clock unless a test drives its own. */
  now?: () => number;
}

type Footer = 'normal' | 'asking' | 'deleting';

export interface ChipGroupProps<T extends string> {
  label: string;
  values: readonly T[];
  ticked: readonly T[];
  labelOf: (value: T) => string;
  onToggle: (value: T) => void;
}

/** Toggle chips of one vocabulary, in vocabulary order. */
export function ChipGroup<T extends string>({ label, values, ticked, labelOf, onToggle }: ChipGroupProps<T>) {
  const id = useId();
  return (
    <div class="chip-group">
      <span id={id} class="catalog-filter-label">
        {label}
      </span>
      <div class="catalog-chips" role="group" aria-labelledby={id}>
        {values.map((value) => {
          const on = ticked.includes(value);
          return (
            <button
              key={value}
              type="button"
              class={on ? 'picker-chip active' : 'picker-chip'}
              aria-pressed={on}
              onClick={() => onToggle(value)}
            >
              {labelOf(value)}
            </button>
          );
        })}
      </div>
    </div>
  );
}

/** Writes a new exercise of the user's, changes or deletes one, or copies a catalog exercise. */
export function ExerciseEditor(props: ExerciseEditorProps) {
  const { source, figure, localizer, store, onSaved, onDeleted, onClose } = props;
  const now = props.now ?? Date.now;
  const language = useLanguage(localizer);
  const t: TextLookup = localizer.lookup;
  // The fields start from the language of the moment the dialog opened.
  const initial = useMemo(() => initialValues(source, language), []);
  const [values, setValues] = useState<EditorValues>(initial);
  const [footer, setFooter] = useState<Footer>('normal');
  const ids = { title: useId(), subtitle: useId(), name: useId(), short: useId(), full: useId() };
  const nameRef = useRef<HTMLInputElement>(null);
  const footerRef = useRef<HTMLElement>(null);
  // The button that was pressed goes with the footer it stood in; the keyboard stays in the footer:
  // at the first answer of the save question, at the safe answer of the delete question, and back
  // at the button that asked.
  const footerBefore = useRef<Footer | null>(null);
  // In the same frame as the footer it follows, so a second quick Enter lands on the new button.
  useLayoutEffect(() => {
    const before = footerBefore.current;
    footerBefore.current = footer;
    if (before === null) return;
    const footerElement = footerRef.current;
    const buttons = [...(footerElement?.querySelectorAll<HTMLButtonElement>('button') ?? [])];
    const target =
      footer === 'deleting'
        ? buttons[buttons.length - 1]
        : footer === 'asking'
          ? buttons[0]
          : before === 'deleting'
            ? buttons[0]
            : footerElement?.querySelector<HTMLButtonElement>('button[type="submit"]');
    target?.focus();
  }, [footer]);
  const mode = modeOf(source);
  const spec = specFor(source, initial, values);
  const allowed = canSave(source, initial, values);

  const setText = (field: TextField) => (text: string) =>
    setValues((before) => ({ ...before, texts: { ...before.texts, [field]: text } }));
  const stamp = () => new Date(now()).toISOString();
  const saveNew = (name: string) => {
    const record = buildUserExercise(source, initial, values, { id: makeId('ux'), name, now: stamp() });
    store.save(record);
    onSaved(record);
  };
  const submit = (event: Event) => {
    event.preventDefault();
    if (!allowed || footer !== 'normal') return;
    if (source.kind === 'own') setFooter('asking');
    else saveNew(values.texts.name.trim());
  };
  // The fields stay editable while the question is shown: its answers check the rule again.
  const changeThis = () => {
    if (source.kind !== 'own' || !canSave(source, initial, values)) return;
    const { id, createdAt } = source.exercise;
    const record = buildUserExercise(source, initial, values, { id, name: values.texts.name.trim(), createdAt, now: stamp() });
    store.save(record);
    onSaved(record);
  };
  const makeCopy = () => {
    if (!canSave(source, initial, values)) return;
    saveNew(copyName(initial, values, t));
  };
  const remove = () => {
    if (source.kind !== 'own') return;
    store.remove(source.exercise.id);
    onDeleted(source.exercise.id);
  };

  const field = (fieldName: Exclude<TextField, 'name' | 'short'>, label: string, rows: number, perLine = false) => {
    const id = `${ids.full}-${fieldName}`;
    return (
      <div class="field">
        <label class="field-label" for={id}>
          {label}
          {perLine && <span class="optional"> · {t('exerciseEditor.perLine')}</span>}
        </label>
        <AutoGrowTextArea
          id={id}
          rows={rows}
          maxLength={TEXT_LIMITS[fieldName]}
          value={values.texts[fieldName]}
          onValue={setText(fieldName)}
        />
      </div>
    );
  };

  return (
    <DialogFrame
      className="exercise-editor"
      ids={ids}
      title={t(`exerciseEditor.title_${mode}`)}
      subtitle={t(`exerciseEditor.subtitle_${mode}`)}
      closeLabel={t('catalog.close')}
      onClose={onClose}
      initialFocus={() => nameRef.current}
      onSubmit={submit}
      unsaved={{ changed: isChanged(initial, values), t }}
    >
      <div class="modal-scroll">
        {source.kind === 'catalog' && (
          <p class="editor-notice" role="note">
            {t('exerciseEditor.systemNotice')}
          </p>
        )}
        <div class="editor-head">
          <div class="editor-icon">
            <BodyFigure spec={spec} sex={figure} crop className="editor-figure" />
          </div>
          <NameField
            className="editor-name"
            id={ids.name}
            label={t('exerciseEditor.name')}
            inputRef={nameRef}
            maxLength={TEXT_LIMITS.name}
            placeholder={t('customSets.exerciseNamePlaceholder')}
            value={values.texts.name}
            onValue={setText('name')}
          />
        </div>
        <OptionalTextField
          id={ids.short}
          label={t('exerciseEditor.short')}
          optional={t('customSets.optional')}
          maxLength={TEXT_LIMITS.short}
          placeholder={t('customSets.exerciseDescriptionPlaceholder')}
          value={values.texts.short}
          onValue={setText('short')}
        />
        <ChipGroup
          label={t('catalog.area')}
          values={BODY_AREAS}
          ticked={values.areas}
          labelOf={(id) => t(`catalog.areas.${id}`)}
          onToggle={(id) => setValues((before) => ({ ...before, areas: toggled(before.areas, id) }))}
        />
        <ChipGroup
          label={t('catalog.kind')}
          values={EXERCISE_KINDS}
          ticked={values.kinds}
          labelOf={(id) => t(`catalog.kinds.${id}`)}
          onToggle={(id) => setValues((before) => ({ ...before, kinds: toggled(before.kinds, id) }))}
        />
        <ChipGroup
          label={t('catalog.equipment')}
          values={EQUIPMENT}
          ticked={values.equipment}
          labelOf={(id) => t(`catalog.equipments.${id}`)}
          onToggle={(id) => setValues((before) => ({ ...before, equipment: toggled(before.equipment, id) }))}
        />
        <p class="editor-hint">{t('exerciseEditor.iconHint')}</p>
        <h3 class="section-title editor-full">{t('exerciseEditor.full')}</h3>
        {field('setup', t('catalog.setup'), 2)}
        {field('steps', t('catalog.steps'), 3, true)}
        {field('breathing', t('catalog.breathing'), 1)}
        {field('mistakes', t('catalog.mistakes'), 2, true)}
      </div>
      <footer class="modal-footer" ref={footerRef}>
        {footer === 'normal' && (
          <>
            {source.kind === 'own' && (
              <button type="button" class="btn btn-link danger footer-start" onClick={() => setFooter('deleting')}>
                {t('exerciseEditor.delete')}
              </button>
            )}
            <CancelAndSubmit
              cancel={t('customSets.cancel')}
              submit={t(source.kind === 'catalog' ? 'exerciseEditor.saveCopy' : 'exerciseEditor.save')}
              allowed={allowed}
              onCancel={onClose}
            />
          </>
        )}
        {footer === 'asking' && (
          <>
            <span class="modal-hint" role="status">
              {t('exerciseEditor.ask')}
            </span>
            <button type="button" class="btn btn-primary" disabled={!allowed} onClick={changeThis}>
              {t('exerciseEditor.changeThis')}
            </button>
            <button type="button" class="btn btn-soft" disabled={!allowed} onClick={makeCopy}>
              {t('exerciseEditor.makeCopy')}
            </button>
            <button type="button" class="btn btn-ghost" onClick={() => setFooter('normal')}>
              {t('customSets.cancel')}
            </button>
          </>
        )}
        {footer === 'deleting' && (
          <>
            <span class="modal-hint" role="status">
              {t('exerciseEditor.deleteConfirm')}
            </span>
            <button type="button" class="btn btn-danger" onClick={remove}>
              {t('customSets.deleteYes')}
            </button>
            <button type="button" class="btn btn-ghost" onClick={() => setFooter('normal')}>
              {t('customSets.deleteNo')}
            </button>
          </>
        )}
      </footer>
    </DialogFrame>
  );
}

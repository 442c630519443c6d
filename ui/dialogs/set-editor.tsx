import { useEffect, useId, useLayoutEffect, useRef, useState } from 'preact/hooks';
import type { Figure } from '../core/settings';
import { catalogExercise } from '../library/catalog';
import type { ExerciseSource } from '../library/exercise-editor-model';
import { makeId, SET_COLORS, type CustomSet, type SetEntry } from '../library/exercise-sets';
import {
  canSaveSet,
  draftEntry,
  draftFromPick,
  draftReady,
  EMPTY_DRAFT,
  initialSetValues,
  inlineNameMissing,
  renamedDraft,
  setEditorChanged,
  buildSet,
  type SetEditorMode,
  type SetEditorValues,
} from '../library/set-editor-model';
import type { UserExerciseStore } from '../library/user-exercise-store';
import type { Localizer } from '../locales/localizer';
import { AutoGrowTextArea } from './auto-grow-text-area';
import { NameField, OptionalTextField } from './editor-fields';
import { CatalogBrowser } from './catalog-browser';
import { useDragReorder } from './drag-reorder';
import { ExerciseEditor } from './exercise-editor';
import { CancelAndSubmit, DialogFrame } from './dialog-frame';
import { PencilIcon } from '../library/set-picker';

export interface SetEditorProps {
  mode: SetEditorMode;
  /** None in create mode; in copy mode a record with an empty id. */
  initial?: CustomSet;
  figure: Figure;
  localizer: Localizer;
  userExercises: UserExerciseStore;
  onSave: (set: CustomSet) => void;
  /** Given in edit mode only. */
  onDelete?: () => void;
  onClose: () => void;
  now?: () => number;
}

const NAME_MAX = 60;
const DESCRIPTION_MAX = 240;

function GripIcon() {
  return (
    <svg width="12" height="18" viewBox="0 0 12 18" aria-hidden="true" fill="currentColor">
      {[3, 9].flatMap((x) => [3, 9, 15].map((y) => <circle key={`${x}-${y}`} cx={x} cy={y} r="1.6" />))}
    </svg>
  );
}

/** Creates a custom set, edits or deletes one, or saves a copy of any set under a new id. */
export function SetEditor(props: SetEditorProps) {
  const { mode, initial, figure, localizer, userExercises, onSave, onDelete, onClose } = props;
  const now = props.now ?? Date.now;
  const t = localizer.lookup;
  const [start] = useState<SetEditorValues>(() => initialSetValues(initial));
  const [values, setValues] = useState<SetEditorValues>(start);
  const [browsing, setBrowsing] = useState(false);
  const [exerciseFor, setExerciseFor] = useState<{ entryId: string; source: ExerciseSource } | null>(null);
  const [asking, setAsking] = useState(false);
  const ids = { title: useId(), subtitle: useId(), name: useId(), description: useId(), draft: useId(), draftDesc: useId() };
  const nameRef = useRef<HTMLInputElement>(null);
  const draftNameRef = useRef<HTMLInputElement>(null);
  const inlineNameRef = useRef<HTMLInputElement>(null);
  const keepSetRef = useRef<HTMLButtonElement>(null);
  const deleteSetRef = useRef<HTMLButtonElement>(null);

  const change = (update: Partial<SetEditorValues>) => setValues((before) => ({ ...before, ...update }));
  const setEntries = (entries: SetEntry[]) => setValues((before) => ({ ...before, entries }));
  const updateEntry = (id: string, update: Partial<SetEntry>) =>
    setValues((before) => ({
      ...before,
      entries: before.entries.map((entry) => (entry.id === id ? { ...entry, ...update } : entry)),
    }));
  const { listRef, dragging, keyMoved, onHandlePointerDown, onHandleKeyDown, onHandleBlur } = useDragReorder(values.entries, setEntries);

  const allowed = canSaveSet(values);
  const nameMissing = inlineNameMissing(values);
  const { perBreak, entries } = values;

  useEffect(() => {
    if (mode === 'copy') nameRef.current?.select();
  }, []);
  // Focus moves in the same frame as the rows they follow, so a key pressed at once lands there.
  useLayoutEffect(() => {
    if (values.inlineId !== null) inlineNameRef.current?.focus();
  }, [values.inlineId]);
  // The delete question takes the keyboard at its safe answer; a second Enter keeps the set.
  // Answered with Keep, the focus returns to "Delete set".
  const askedBefore = useRef(false);
  useLayoutEffect(() => {
    if (asking) keepSetRef.current?.focus();
    else if (askedBefore.current) deleteSetRef.current?.focus();
    askedBefore.current = asking;
  }, [asking]);

  // A control that goes with its row (Remove, Done, Full description) hands the focus on to a
  // control of a row that stays, found once the list is drawn again; the draft name when none.
  const focusDue = useRef<{ id: string; control: string } | null>(null);
  const focusAfterwards = (id: string | undefined, control: string) => {
    focusDue.current = id === undefined ? { id: '', control: '' } : { id, control };
  };
  useLayoutEffect(() => {
    const due = focusDue.current;
    if (!due) return;
    focusDue.current = null;
    const row = due.id === '' ? null : draftNameRef.current?.closest('dialog')?.querySelector(`[data-entry-id="${CSS.escape(due.id)}"]`);
    const target = row?.querySelector<HTMLElement>(`${due.control}:not(:disabled)`) ?? row?.querySelector<HTMLElement>('input, button:not(:disabled)');
    (target ?? draftNameRef.current)?.focus();
  });

  // The browser hands the focus back to its opener as it goes; the draft name takes it after that.
  const draftFocusDue = useRef(false);
  const focusDraft = () => {
    draftFocusDue.current = true;
  };
  useEffect(() => {
    if (browsing || !draftFocusDue.current) return;
    draftFocusDue.current = false;
    draftNameRef.current?.focus();
  }, [browsing]);
  const addDraft = () => {
    if (!draftReady(values.draft)) return;
    change({ entries: [...entries, draftEntry(values.draft, makeId('ex'))], draft: EMPTY_DRAFT });
    draftNameRef.current?.focus();
  };
  const save = (event: Event) => {
    event.preventDefault();
    if (!allowed) return;
    const stamp = new Date(now()).toISOString();
    onSave(buildSet(values, { mode, initial, newSetId: makeId('set'), draftId: makeId('ex'), now: stamp }));
  };
  const editEntry = (entry: SetEntry) => {
    const own = entry.userExerciseId === undefined ? undefined : userExercises.find(entry.userExerciseId);
    if (own) return setExerciseFor({ entryId: entry.id, source: { kind: 'own', exercise: own } });
    const catalog = entry.catalogId === undefined ? undefined : catalogExercise(entry.catalogId);
    if (catalog) return setExerciseFor({ entryId: entry.id, source: { kind: 'catalog', exercise: catalog } });
    change({ inlineId: entry.id });
  };
  const removeEntry = (id: string) => {
    const at = entries.findIndex((entry) => entry.id === id);
    focusAfterwards((entries[at + 1] ?? entries[at - 1])?.id, '.remove-btn');
    setValues((before) => ({
      ...before,
      entries: before.entries.filter((entry) => entry.id !== id),
      inlineId: before.inlineId === id ? null : before.inlineId,
    }));
  };
  const endInline = () => {
    if (nameMissing || values.inlineId === null) return;
    focusAfterwards(values.inlineId, '.row-btn');
    change({ inlineId: null });
  };
  const enterOnly = (action: () => void) => (event: KeyboardEvent) => {
    if (event.key !== 'Enter') return;
    // Enter in these fields never submits the set.
    event.preventDefault();
    action();
  };

  const blocks = perBreak > 1 && entries.length > 0;
  const listClass = `draft-list${blocks ? ` in-blocks blocks-${perBreak}` : ''}`;

  // Dialogs opened from this one; each is a dialog of its own, outside this one's form.
  const nested = (
    <>
      {browsing && (
        <CatalogBrowser
          figure={figure}
          localizer={localizer}
          store={userExercises}
          now={now}
          onPick={(picked) => {
            change({ draft: draftFromPick(picked) });
            setBrowsing(false);
            focusDraft();
          }}
          onClose={() => {
            setBrowsing(false);
            focusDraft();
          }}
        />
      )}
      {exerciseFor && (
        <ExerciseEditor
          source={exerciseFor.source}
          figure={figure}
          localizer={localizer}
          store={userExercises}
          now={now}
          onSaved={(exercise) => {
            const { entryId } = exerciseFor;
            setValues((before) => ({
              ...before,
              entries: before.entries.map((entry) =>
                entry.id === entryId
                  ? { id: entry.id, name: exercise.text.name, description: exercise.text.short, muscles: exercise.muscles, userExerciseId: exercise.id }
                  : entry,
              ),
              inlineId: before.inlineId === entryId ? null : before.inlineId,
            }));
            focusAfterwards(entryId, '.row-btn');
            setExerciseFor(null);
          }}
          onDeleted={() => {
            const { entryId } = exerciseFor;
            setValues((before) => ({
              ...before,
              entries: before.entries.map((entry) => {
                if (entry.id !== entryId) return entry;
                const { userExerciseId: _gone, ...rest } = entry;
                return rest;
              }),
            }));
            setExerciseFor(null);
          }}
          onClose={() => setExerciseFor(null)}
        />
      )}
    </>
  );

  return (
    <DialogFrame
      className="set-editor"
      ids={ids}
      title={t(`customSets.title_${mode}`)}
      subtitle={t(`customSets.subtitle_${mode}`)}
      closeLabel={t('customSets.close')}
      onClose={onClose}
      initialFocus={() => nameRef.current}
      onSubmit={save}
      nested={nested}
      unsaved={{ changed: setEditorChanged(start, values), t }}
    >
      <div class="modal-scroll">
        <NameField
          id={ids.name}
          label={t('customSets.name')}
          inputRef={nameRef}
          maxLength={NAME_MAX}
          placeholder={t('customSets.namePlaceholder')}
          value={values.name}
          onValue={(name) => change({ name })}
        />
        <OptionalTextField
          id={ids.description}
          label={t('customSets.description')}
          optional={t('customSets.optional')}
          maxLength={DESCRIPTION_MAX}
          placeholder={t('customSets.descriptionPlaceholder')}
          value={values.description}
          onValue={(description) => change({ description })}
        />
        <div class="field" role="radiogroup" aria-label={t('customSets.color')}>
          <span class="field-label" aria-hidden="true">
            {t('customSets.color')}
          </span>
          <div class="set-colors">
            {SET_COLORS.map(({ name }) => (
              <button
                key={name}
                type="button"
                role="radio"
                aria-checked={values.color === name}
                aria-label={t(`setColors.${name}`)}
                class={`color-swatch set-${name}${values.color === name ? ' active' : ''}`}
                onClick={() => change({ color: name })}
              />
            ))}
          </div>
        </div>
        <div class="field">
          <span class="field-label" id={`${ids.title}-per`}>
            {t('customSets.perBreak')}
          </span>
          <div class="set-per-break-row">
            <div class="segmented set-per-break" role="radiogroup" aria-labelledby={`${ids.title}-per`}>
              {[1, 2, 3, 4].map((count) => (
                <button
                  key={count}
                  type="button"
                  role="radio"
                  aria-checked={perBreak === count}
                  class={perBreak === count ? 'active' : undefined}
                  onClick={() => change({ perBreak: count })}
                >
                  {count}
                </button>
              ))}
            </div>
          </div>
          <span class="field-hint">{t('customSets.perBreakHelp')}</span>
        </div>
        <h3 class="section-title set-exercises-title">
          {t('customSets.exercises')}
          {entries.length > 0 && <span class="badge">{entries.length}</span>}
        </h3>
        {entries.length > 0 && (
          <ol ref={listRef as never} class={listClass}>
            {entries.map((entry, index) => {
              const number = index + 1;
              const startsBlock = blocks && index % perBreak === 0;
              const blockClass = startsBlock ? ` block-start` : '';
              const blockNumber = Math.floor(index / perBreak) + 1;
              const blockLabel = startsBlock ? `${t('customSets.blockLabel')} ${blockNumber}` : undefined;
              if (entry.id === values.inlineId) {
                return (
                  <li key={entry.id} data-entry-id={entry.id} data-block-label={blockLabel} class={`draft-item editing${blockClass}`}>
                    <span class="draft-num">{number}</span>
                    <div class="draft-inline">
                      <input
                        ref={inlineNameRef}
                        class="input"
                        type="text"
                        maxLength={NAME_MAX}
                        aria-label={t('customSets.exerciseName', { n: number })}
                        placeholder={t('customSets.exerciseNamePlaceholder')}
                        value={entry.name}
                        onInput={(event) => updateEntry(entry.id, { name: event.currentTarget.value })}
                        onKeyDown={enterOnly(endInline)}
                      />
                      <AutoGrowTextArea
                        rows={2}
                        maxLength={DESCRIPTION_MAX}
                        aria-label={t('customSets.exerciseDescription')}
                        placeholder={t('customSets.exerciseDescriptionPlaceholder')}
                        value={entry.description}
                        onValue={(description) => updateEntry(entry.id, { description })}
                      />
                      <div class="draft-inline-actions">
                        <button type="button" class="btn btn-link danger btn-small" onClick={() => removeEntry(entry.id)}>
                          {t('customSets.removeShort')}
                        </button>
                        <button
                          type="button"
                          class="btn btn-ghost btn-small"
                          onClick={() =>
                            setExerciseFor({
                              entryId: entry.id,
                              source: { kind: 'new', prefill: { name: entry.name.trim(), short: entry.description.trim() } },
                            })
                          }
                        >
                          {t('customSets.fullDescription')}
                        </button>
                        <button type="button" class="btn btn-soft btn-small" disabled={nameMissing} onClick={endInline}>
                          {t('customSets.doneEditing')}
                        </button>
                      </div>
                    </div>
                  </li>
                );
              }
              const dragged = dragging?.id === entry.id;
              return (
                <li
                  key={entry.id}
                  data-entry-id={entry.id}
                  data-block-label={blockLabel}
                  class={`draft-item${blockClass}${dragged ? ' dragging' : ''}`}
                  style={dragged ? { transform: `translateY(${dragging.shift}px)` } : undefined}
                >
                  <button
                    type="button"
                    class={keyMoved === entry.id ? 'drag-handle moving' : 'drag-handle'}
                    aria-label={t('customSets.reorder', { name: entry.name })}
                    data-tip={t('customSets.reorderTip')}
                    onPointerDown={onHandlePointerDown(entry.id)}
                    onKeyDown={onHandleKeyDown(entry.id)}
                    onBlur={onHandleBlur}
                  >
                    <GripIcon />
                  </button>
                  <span class="draft-num">{number}</span>
                  <span class="draft-text">
                    <span class="draft-name">{entry.name}</span>
                    {entry.description !== '' && <span class="draft-desc">{entry.description}</span>}
                  </span>
                  <button
                    type="button"
                    class="icon-btn row-btn"
                    aria-label={t('customSets.editExercise', { name: entry.name })}
                    data-tip={t('customSets.edit')}
                    disabled={nameMissing}
                    onClick={() => editEntry(entry)}
                  >
                    <PencilIcon />
                  </button>
                  <button
                    type="button"
                    class="icon-btn remove-btn"
                    aria-label={t('customSets.remove', { name: entry.name })}
                    data-tip={t('customSets.removeShort')}
                    onClick={() => removeEntry(entry.id)}
                  >
                    <span aria-hidden="true">×</span>
                  </button>
                </li>
              );
            })}
          </ol>
        )}
        <div class="exercise-draft">
          <div class="exercise-draft-head">
            <label class="field-label" for={ids.draft}>
              {t('customSets.exerciseName', { n: entries.length + 1 })}
            </label>
            <button type="button" class="btn btn-soft btn-small" onClick={() => setBrowsing(true)}>
              {t('catalog.open')}
            </button>
          </div>
          <input
            ref={draftNameRef}
            id={ids.draft}
            class="input"
            type="text"
            maxLength={NAME_MAX}
            placeholder={t('customSets.exerciseNamePlaceholder')}
            value={values.draft.name}
            onInput={(event) => change({ draft: renamedDraft(values.draft, event.currentTarget.value) })}
            onKeyDown={enterOnly(addDraft)}
          />
          <label class="field-label" for={ids.draftDesc}>
            {t('customSets.exerciseDescription')} <span class="optional">{t('customSets.optional')}</span>
          </label>
          <AutoGrowTextArea
            id={ids.draftDesc}
            rows={2}
            maxLength={DESCRIPTION_MAX}
            placeholder={t('customSets.exerciseDescriptionPlaceholder')}
            value={values.draft.description}
            onValue={(description) => change({ draft: { ...values.draft, description } })}
          />
          <button type="button" class="btn btn-ghost btn-small draft-add" disabled={!draftReady(values.draft)} onClick={addDraft}>
            + {t('customSets.addExercise')}
          </button>
        </div>
      </div>
      <footer class="modal-footer">
        {mode === 'edit' && onDelete && (asking ? (
          <span class="modal-hint set-delete-question">
            {t('customSets.deleteConfirm')}{' '}
            <button type="button" class="btn btn-danger btn-small" onClick={onDelete}>
              {t('customSets.deleteYes')}
            </button>{' '}
            <button ref={keepSetRef} type="button" class="btn btn-ghost btn-small" onClick={() => setAsking(false)}>
              {t('customSets.deleteNo')}
            </button>
          </span>
        ) : (
          <button ref={deleteSetRef} type="button" class="btn btn-link danger footer-start" onClick={() => setAsking(true)}>
            {t('customSets.delete')}
          </button>
        ))}
        {!asking && !allowed && <span class="modal-hint">{t('customSets.saveHint')}</span>}
        {!asking && (
          <CancelAndSubmit
            cancel={t('customSets.cancel')}
            submit={t(mode === 'edit' ? 'customSets.saveChanges' : 'customSets.save')}
            allowed={allowed}
            onCancel={onClose}
          />
        )}
      </footer>
    </DialogFrame>
  );
}

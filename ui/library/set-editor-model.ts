/**
 * The rules of the set editor: when its draft is ready, which entries a save writes, when it may
 * save, the record it builds, and where a dragged row lands. No DOM: the dialog renders these.
 */
import type { PickedExercise } from './catalog-browser-model';
import { setColorOf, type CustomSet, type SetColor, type SetEntry } from './exercise-sets';
import type { MuscleSpec } from './muscle-spec';

export type SetEditorMode = 'create' | 'edit' | 'copy';

/** The pending entry under the list: typed by hand or taken from the catalog browser. */
export interface Draft {
  name: string;
  description: string;
  muscles?: MuscleSpec;
  catalogId?: string;
  userExerciseId?: string;
}

export const EMPTY_DRAFT: Draft = Object.freeze({ name: '', description: '' });

export interface SetEditorValues {
  name: string;
  description: string;
  color: SetColor;
  perBreak: number;
  entries: readonly SetEntry[];
  draft: Draft;
  /** The entry being edited inline, if any. */
  inlineId: string | null;
}

export function initialSetValues(initial: CustomSet | undefined): SetEditorValues {
  return {
    name: initial?.name ?? '',
    description: initial?.description ?? '',
    color: initial ? setColorOf(initial) : setColorOf({}),
    perBreak: initial?.perBreak ?? 1,
    entries: initial?.exercises ?? [],
    draft: EMPTY_DRAFT,
    inlineId: null,
  };
}

export const draftReady = (draft: Draft): boolean => draft.name.trim() !== '';

/** A new draft name; a name cleared to blanks also drops the link to a picked exercise. */
export function renamedDraft(draft: Draft, name: string): Draft {
  if (name.trim() !== '') return { ...draft, name };
  return { name, description: draft.description };
}

/** The draft as the browser's pick makes it: whatever was typed is replaced. */
export function draftFromPick(picked: PickedExercise): Draft {
  return { ...picked };
}

/** The entry a ready draft becomes; the link and figure only when it has them. */
export function draftEntry(draft: Draft, id: string): SetEntry {
  const entry: SetEntry = { id, name: draft.name.trim(), description: draft.description.trim() };
  if (draft.muscles) entry.muscles = draft.muscles;
  if (draft.catalogId !== undefined) entry.catalogId = draft.catalogId;
  if (draft.userExerciseId !== undefined) entry.userExerciseId = draft.userExerciseId;
  return entry;
}

export function inlineNameMissing(values: Pick<SetEditorValues, 'entries' | 'inlineId'>): boolean {
  if (values.inlineId === null) return false;
  const entry = values.entries.find((candidate) => candidate.id === values.inlineId);
  return entry !== undefined && entry.name.trim() === '';
}

/** What a save writes: every entry trimmed, then a ready draft as the last one. */
export function finalEntries(values: Pick<SetEditorValues, 'entries' | 'draft'>, draftId: string): SetEntry[] {
  const trimmed = values.entries.map((entry) => ({ ...entry, name: entry.name.trim(), description: entry.description.trim() }));
  return draftReady(values.draft) ? [...trimmed, draftEntry(values.draft, draftId)] : trimmed;
}

export function canSaveSet(values: SetEditorValues): boolean {
  return (
    values.name.trim() !== '' &&
    (values.entries.length > 0 || draftReady(values.draft)) &&
    !inlineNameMissing(values)
  );
}

const sameEntry = (a: SetEntry, b: SetEntry): boolean =>
  a.id === b.id &&
  a.name.trim() === b.name.trim() &&
  a.description.trim() === b.description.trim() &&
  a.catalogId === b.catalogId &&
  a.userExerciseId === b.userExerciseId;

/**
 * Whether closing the editor now would lose anything: a field, the colour, the count per break
 * or an entry differs from where the editor started, or the draft holds words. Blanks around a
 * text are no change, as a save trims them.
 */
export function setEditorChanged(start: SetEditorValues, now: SetEditorValues): boolean {
  return (
    start.name.trim() !== now.name.trim() ||
    start.description.trim() !== now.description.trim() ||
    start.color !== now.color ||
    start.perBreak !== now.perBreak ||
    start.entries.length !== now.entries.length ||
    start.entries.some((entry, i) => !sameEntry(entry, now.entries[i]!)) ||
    now.draft.name.trim() !== '' ||
    now.draft.description.trim() !== ''
  );
}

export interface SetRecordOptions {
  mode: SetEditorMode;
  initial: CustomSet | undefined;
  /** A fresh id for a new set; used in create and copy modes only. */
  newSetId: string;
  /** A fresh id for the draft, should it be saved. */
  draftId: string;
  /** ISO-8601 UTC with milliseconds. */
  now: string;
}

/** The set a save writes, with exactly the stored fields (an older `badge` is left behind). */
export function buildSet(values: SetEditorValues, { mode, initial, newSetId, draftId, now }: SetRecordOptions): CustomSet {
  const keep = mode === 'edit' && initial !== undefined;
  return {
    id: keep ? initial.id : newSetId,
    name: values.name.trim(),
    description: values.description.trim(),
    color: values.color,
    perBreak: values.perBreak,
    exercises: finalEntries(values, draftId),
    createdAt: keep ? initial.createdAt : now,
    updatedAt: now,
  };
}

/** A row's box within the list, as the drag measures it. */
export interface RowBox {
  top: number;
  height: number;
}

/**
 * Where a dragged row belongs: the number of other rows whose centre lies strictly above the
 * dragged row's centre.
 */
export function dragTargetIndex(rows: readonly RowBox[], draggedIndex: number, draggedCentre: number): number {
  let above = 0;
  rows.forEach((row, i) => {
    if (i !== draggedIndex && row.top + row.height / 2 < draggedCentre) above++;
  });
  return above;
}

/** A copy of the list with one item taken out and put back at another place. */
export function moved<T>(list: readonly T[], from: number, to: number): T[] {
  const copy = [...list];
  const [item] = copy.splice(from, 1);
  if (item === undefined) return copy;
  copy.splice(Math.max(0, Math.min(to, copy.length)), 0, item);
  return copy;
}

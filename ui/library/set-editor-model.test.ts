import { describe, expect, it } from 'vitest';
import type { CustomSet, SetEntry } from './exercise-sets';
import {
  buildSet,
  canSaveSet,
  dragTargetIndex,
  draftFromPick,
  initialSetValues,
  moved,
  renamedDraft,
  setEditorChanged,
  type Draft,
  type SetEditorValues,
} from './set-editor-model';

const entry = (id: string, name = id, description = ''): SetEntry => ({ id, name, description });
const values = (change: Partial<SetEditorValues> = {}): SetEditorValues => ({ ...initialSetValues(undefined), ...change });
const typed: Draft = { name: '  Neck stretch ', description: ' Slowly ' };

describe('the set editor’s derived values', () => {
  it.each<[string, Partial<SetEditorValues>, boolean]>([
    ['a name and one entry', { name: 'Morning', entries: [entry('ex_1')] }, true],
    ['a name and only a typed draft', { name: 'Morning', draft: typed }, true],
    ['a blank name', { name: '   ', entries: [entry('ex_1')] }, false],
    ['no entries and a blank draft', { name: 'Morning', draft: { name: '  ', description: 'tip' } }, false],
    ['an inline name left blank', { name: 'Morning', entries: [entry('ex_1'), entry('ex_2', ' ')], inlineId: 'ex_2' }, false],
    ['an inline name that is filled', { name: 'Morning', entries: [entry('ex_1'), entry('ex_2', 'B')], inlineId: 'ex_2' }, true],
  ])('can save with %s: %s', (_name, change, allowed) => {
    expect(canSaveSet(values(change))).toBe(allowed);
  });

  it('keeps a picked link while the draft is renamed, and drops it once the name is cleared', () => {
    const picked = draftFromPick({ catalogId: 'squats', name: 'Squats', description: 'Sit back', muscles: { view: 'front' } });
    expect(renamedDraft(picked, 'Deep squats')).toMatchObject({ catalogId: 'squats', muscles: { view: 'front' } });
    expect(renamedDraft(picked, '  ')).toEqual({ name: '  ', description: 'Sit back' });
  });

  it('starts orange and empty for a new set, and from a stored record’s legacy badge colour and missing per-break count', () => {
    expect(initialSetValues(undefined)).toMatchObject({ name: '', color: 'orange', perBreak: 1, entries: [] });
    const stored = { id: 'set_a', name: 'A', description: '', badge: { color: 'teal' }, exercises: [entry('ex_1')] } as unknown as CustomSet;
    expect(initialSetValues(stored)).toMatchObject({ color: 'teal', perBreak: 1 });
  });
});

describe('whether closing the set editor would lose anything', () => {
  const stored = { ...values({ name: 'Desk', description: 'Between calls', entries: [entry('ex_1', 'Neck'), entry('ex_2', 'Wrists', 'Circle')] }) };
  it.each<[string, Partial<SetEditorValues>, boolean]>([
    ['nothing touched', {}, false],
    ['blanks added around the name and a hint', { name: ' Desk ', entries: [entry('ex_1', 'Neck '), entry('ex_2', 'Wrists', ' Circle')] }, false],
    ['an inline edit opened and closed on the same words', { inlineId: 'ex_1' }, false],
    ['the name', { name: 'Desk 2' }, true],
    ['the description cleared', { description: '' }, true],
    ['the colour', { color: 'violet' }, true],
    ['the count per break', { perBreak: 2 }, true],
    ['an entry renamed', { entries: [entry('ex_1', 'Neck tilt'), entry('ex_2', 'Wrists', 'Circle')] }, true],
    ['an entry’s hint', { entries: [entry('ex_1', 'Neck'), entry('ex_2', 'Wrists', 'Circles')] }, true],
    ['an entry linked to an exercise of one’s own', { entries: [{ ...entry('ex_1', 'Neck'), userExerciseId: 'ux_1' }, entry('ex_2', 'Wrists', 'Circle')] }, true],
    ['the order', { entries: [entry('ex_2', 'Wrists', 'Circle'), entry('ex_1', 'Neck')] }, true],
    ['an entry removed', { entries: [entry('ex_1', 'Neck')] }, true],
    ['a draft name typed', { draft: { name: 'Shoulders', description: '' } }, true],
    ['only a draft hint typed', { draft: { name: '', description: 'Slowly' } }, true],
    ['a draft of blanks', { draft: { name: '  ', description: ' ' } }, false],
  ])('%s: %s', (_name, change, changed) => {
    expect(setEditorChanged(stored, { ...stored, ...change })).toBe(changed);
  });
});

describe('the record a save builds', () => {
  const initial: CustomSet = {
    id: 'set_old',
    name: 'Old',
    description: '',
    color: 'blue',
    perBreak: 2,
    exercises: [entry('ex_1', ' First ', ' tip ')],
    createdAt: '2024-05-01T08:30:00.000Z',
    updatedAt: '2024-05-01T08:30:00.000Z',
  };
  const now = '2026-06-15T08:00:00.000Z';
  const edited = { ...initialSetValues(initial), name: ' Renamed ', draft: { ...typed, catalogId: 'neck_rolls' } };

  it.each<['create' | 'edit' | 'copy', string, string]>([
    ['edit', 'set_old', '2024-05-01T08:30:00.000Z'],
    ['copy', 'set_new', now],
    ['create', 'set_new', now],
  ])('in %s mode the id is %s and createdAt %s', (mode, id, createdAt) => {
    const set = buildSet(edited, { mode, initial, newSetId: 'set_new', draftId: 'ex_draft', now });
    expect(set).toEqual({
      id,
      name: 'Renamed',
      description: '',
      color: 'blue',
      perBreak: 2,
      exercises: [
        { id: 'ex_1', name: 'First', description: 'tip' },
        { id: 'ex_draft', name: 'Neck stretch', description: 'Slowly', catalogId: 'neck_rolls' },
      ],
      createdAt,
      updatedAt: now,
    });
  });
});

describe('DragReorder', () => {
  // Four rows of 50 px with 10 px gaps: centres at 25, 85, 145, 205.
  const rows = [0, 60, 120, 180].map((top) => ({ top, height: 50 }));
  it.each<[string, number, number, number]>([
    ['still over its own place', 0, 30, 0],
    ['past the second row’s centre', 0, 86, 1],
    ['exactly on a centre stays before it', 0, 85, 0],
    ['past the last row', 0, 400, 3],
    ['the last row dragged above the first', 3, -20, 0],
    ['the last row dragged between the first two', 3, 40, 1],
  ])('%s', (_name, index, centre, target) => {
    expect(dragTargetIndex(rows, index, centre)).toBe(target);
  });

  it.each<[number, number, string[]]>([
    [0, 1, ['b', 'a', 'c']],
    [2, 0, ['c', 'a', 'b']],
    [1, 9, ['a', 'c', 'b']],
  ])('moves the item at %i to %i', (from, to, expected) => {
    expect(moved(['a', 'b', 'c'], from, to)).toEqual(expected);
  });
});

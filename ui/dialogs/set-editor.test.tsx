// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { LocalStore, MemoryStorage } from '../core/local-store';
import { catalogExercise, exerciseTextNamespace } from '../library/catalog';
import type { CustomSet } from '../library/exercise-sets';
import { UserExerciseStore } from '../library/user-exercise-store';
import { buildTables } from '../locales/localizer-setup';
import { Localizer } from '../locales/localizer';
import { SetEditor } from './set-editor';

const tables = buildTables(exerciseTextNamespace);
const NOW = Date.UTC(2026, 5, 15, 8, 0);

afterEach(() => cleanup());

const topDialog = () => [...document.querySelectorAll<HTMLDialogElement>('dialog[open]')].pop()!;
const button = (name: string | RegExp, inside: HTMLElement = topDialog()) => within(inside).getByRole('button', { name });
const type = (field: Element, value: string) => act(() => void fireEvent.input(field, { target: { value } }));
const click = (element: Element) => act(() => void fireEvent.click(element));
const nextFrame = () => act(() => new Promise<void>((resolve) => requestAnimationFrame(() => resolve())));

const set = (entries: CustomSet['exercises']): CustomSet => ({
  id: 'set_mine',
  name: 'Mine',
  description: '',
  color: 'blue',
  perBreak: 1,
  exercises: entries,
  createdAt: '2024-05-01T08:30:00.000Z',
  updatedAt: '2024-05-01T08:30:00.000Z',
});

function open(mode: 'create' | 'edit' | 'copy', initial?: CustomSet) {
  const storage = new MemoryStorage();
  const store = new UserExerciseStore(new LocalStore(storage));
  const onSave = vi.fn();
  render(
    <SetEditor
      mode={mode}
      initial={initial}
      figure="m"
      localizer={new Localizer({ tables, language: 'en' })}
      userExercises={store}
      now={() => NOW}
      onSave={onSave}
      onDelete={mode === 'edit' ? () => {} : undefined}
      onClose={() => {}}
    />,
  );
  return { store, onSave, save: () => button(mode === 'edit' ? 'Save changes' : 'Save set') as HTMLButtonElement };
}

describe('SetEditor', () => {
  it('saves a typed draft as the only entry without Add exercise; before that, save is disabled with a hint', () => {
    const { onSave, save } = open('create');
    expect(save().disabled).toBe(true);
    expect(topDialog().textContent).toContain('Enter a name and add at least one exercise');
    type(screen.getByLabelText('Set name'), ' Morning ');
    expect(save().disabled).toBe(true);
    type(screen.getByLabelText('Exercise 1'), 'Neck stretch');
    expect(save().disabled).toBe(false);
    expect(topDialog().textContent).not.toContain('Enter a name and add at least one exercise');
    click(save());
    const [saved] = onSave.mock.calls[0]!;
    expect(saved).toMatchObject({ name: 'Morning', color: 'orange', perBreak: 1, createdAt: new Date(NOW).toISOString() });
    expect(saved.exercises).toEqual([{ id: expect.stringMatching(/^ex_/), name: 'Neck stretch', description: '' }]);
    expect(saved.id).toMatch(/^set_/);
  });

  it('blocks saving, Done and the other edit buttons while an inline name is blank, and Enter there does nothing', () => {
    const { onSave, save } = open('edit', set([
      { id: 'ex_a', name: 'A', description: '' },
      { id: 'ex_b', name: 'B', description: '' },
    ]));
    click(button('Edit A'));
    const inline = screen.getByLabelText('Exercise 1') as HTMLInputElement;
    expect(document.activeElement).toBe(inline);
    type(inline, '  ');
    expect([save().disabled, (button('Done') as HTMLButtonElement).disabled, (button('Edit B') as HTMLButtonElement).disabled]).toEqual([true, true, true]);
    act(() => void fireEvent.keyDown(inline, { key: 'Enter' }));
    expect(screen.getByLabelText('Exercise 1')).toBe(inline);
    type(inline, 'A2');
    act(() => void fireEvent.keyDown(inline, { key: 'Enter' }));
    expect(screen.queryByLabelText('Exercise 1')).toBeNull();
    click(save());
    expect(onSave.mock.calls[0]![0]).toMatchObject({ id: 'set_mine', createdAt: '2024-05-01T08:30:00.000Z', exercises: [{ name: 'A2' }, { name: 'B' }] });
  });

  it('moves an entry with the arrow keys, keeps the focus on its handle, and leaves the ends alone', async () => {
    const { onSave, save } = open('edit', set(['a', 'b', 'c'].map((id) => ({ id: `ex_${id}`, name: id.toUpperCase(), description: '' }))));
    const handle = (name: string) => button(`Drag ${name}. Arrow keys up and down move it too`);
    expect(fireEvent.keyDown(handle('A'), { key: 'ArrowUp' })).toBe(true);
    expect(fireEvent.keyDown(handle('C'), { key: 'ArrowDown' })).toBe(true);
    let prevented = true;
    act(() => {
      prevented = !fireEvent.keyDown(handle('A'), { key: 'ArrowDown' });
    });
    expect(prevented).toBe(true);
    await nextFrame();
    expect(document.activeElement).toBe(handle('A'));
    click(save());
    expect(onSave.mock.calls[0]![0].exercises.map((entry: { name: string }) => entry.name)).toEqual(['B', 'A', 'C']);
  });

  it('turns a catalog entry into a link to the copy saved in the exercise editor, and keeps its words when that copy is deleted', () => {
    const squats = catalogExercise('squats')!;
    const { store, onSave, save } = open('edit', set([{ id: 'ex_s', name: 'Squats', description: 'old', catalogId: 'squats' }]));
    click(button('Edit Squats'));
    const editor = topDialog();
    type(within(editor).getByLabelText('Name'), 'My squats');
    click(button('Save a copy', editor));
    const copy = store.list()[0]!;
    expect(document.querySelectorAll('dialog[open]')).toHaveLength(1);
    click(button('Edit My squats'));
    click(button('Delete exercise'));
    click(button('Delete'));
    expect(store.list()).toEqual([]);
    click(save());
    expect(onSave.mock.calls[0]![0].exercises).toEqual([
      { id: 'ex_s', name: 'My squats', description: squats.text.en.short, muscles: squats.muscles },
    ]);
    expect(copy.basedOn).toBe('squats');
  });

  it('draws the list in breaks of the chosen size', () => {
    open('edit', { ...set(Array.from({ length: 7 }, (_, i) => ({ id: `ex_${i}`, name: `E${i}`, description: '' }))), perBreak: 3 });
    const labels = [...topDialog().querySelectorAll('.draft-item')].map((row) => row.getAttribute('data-block-label'));
    expect(labels).toEqual(['Break 1', null, null, 'Break 2', null, null, 'Break 3']);
  });

  it('takes a pick from the catalog browser into the draft, and the draft name has the focus once the browser is gone', async () => {
    const { onSave, save } = open('create');
    type(screen.getByLabelText('Set name'), 'Picked');
    click(button('From catalog'));
    const browser = topDialog();
    click(within(browser).getAllByRole('button', { name: /Shoulder rolls/ })[0]!);
    click(button('Take this exercise', browser));
    await nextFrame();
    expect(document.querySelectorAll('dialog[open]')).toHaveLength(1);
    const draft = screen.getByLabelText('Exercise 1') as HTMLInputElement;
    expect([draft.value, document.activeElement]).toEqual(['Shoulder rolls', draft]);
    click(save());
    expect(onSave.mock.calls[0]![0].exercises).toMatchObject([{ name: 'Shoulder rolls', catalogId: 'shoulder_rolls' }]);
  });
});

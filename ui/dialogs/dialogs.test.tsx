// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { LocalStore, MemoryStorage } from '../core/local-store';
import { catalogExercise, exerciseTextNamespace } from '../library/catalog';
import type { PlannedExercise } from '../library/exercise-sets';
import type { UserExercise } from '../library/user-exercises';
import { UserExerciseStore } from '../library/user-exercise-store';
import { buildTables } from '../locales/localizer-setup';
import { Localizer } from '../locales/localizer';
import { CatalogBrowser } from './catalog-browser';
import { ExerciseEditor } from './exercise-editor';
import { ExerciseInfo } from './exercise-detail';

const tables = buildTables(exerciseTextNamespace);
const NOW = Date.UTC(2026, 5, 15, 8, 0);

afterEach(() => {
  cleanup();
});

const own = (id: string, name: string, change: Partial<UserExercise> = {}): UserExercise => ({
  id,
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads'] },
  text: { name, short: `${name} short`, setup: 'Stand', steps: ['Bend', 'Rise'], breathing: '', mistakes: [] },
  createdAt: '2026-01-01T08:00:00.000Z',
  updatedAt: '2026-01-01T08:00:00.000Z',
  ...change,
});

function services(stored: unknown[] = [], language = 'en') {
  const storage = new MemoryStorage({ 'lb.userExercises': JSON.stringify(stored) });
  const store = new UserExerciseStore(new LocalStore(storage));
  const localizer = new Localizer({ tables, language });
  const storedList = () => JSON.parse(storage.getItem('lb.userExercises') ?? '[]') as UserExercise[];
  return { store, localizer, storedList };
}

const button = (name: string | RegExp, within_: HTMLElement = document.body) =>
  within(within_).getByRole('button', { name });
const topDialog = () => [...document.querySelectorAll<HTMLDialogElement>('dialog[open]')].pop()!;
const type = (field: Element, value: string) => act(() => void fireEvent.input(field, { target: { value } }));
const click = (element: Element) => act(() => void fireEvent.click(element));

describe('ExerciseEditor footer', () => {
  function editOwn() {
    const { store, localizer, storedList } = services([own('ux_1', 'Wall squat', { basedOn: 'wall_sit' })]);
    const calls: string[] = [];
    render(
      <ExerciseEditor
        source={{ kind: 'own', exercise: store.find('ux_1')! }}
        figure="m"
        localizer={localizer}
        store={store}
        now={() => NOW}
        onSaved={(exercise) => calls.push(`saved ${exercise.id} ${exercise.text.name}`)}
        onDeleted={(id) => calls.push(`deleted ${id}`)}
        onClose={() => calls.push('close')}
      />,
    );
    const name = screen.getByLabelText('Name') as HTMLInputElement;
    return { store, storedList, calls, name };
  }

  it('asks before saving an own exercise: change this one replaces it in place', () => {
    const { storedList, calls, name } = editOwn();
    const save = button('Save exercise') as HTMLButtonElement;
    expect(save.disabled).toBe(true);
    expect(document.activeElement).toBe(name);
    type(name, 'Wall squat, deep');
    click(save);
    expect(topDialog().textContent).toContain('Change this exercise or save it as a copy?');
    click(button('Change this one'));
    expect(calls).toEqual(['saved ux_1 Wall squat, deep']);
    expect(storedList()).toMatchObject([
      { id: 'ux_1', basedOn: 'wall_sit', createdAt: '2026-01-01T08:00:00.000Z', updatedAt: new Date(NOW).toISOString() },
    ]);
  });

  it('makes a copy under the copy name when the name is unchanged, first in the list', () => {
    const { storedList, calls, name } = editOwn();
    type(topDialog().querySelector('textarea')!, 'Another hint');
    act(() => void fireEvent.submit(name.form!));
    click(button('Make a copy'));
    const [copy, original] = storedList();
    expect([copy?.text.name, copy?.basedOn, copy?.id.startsWith('ux_'), original?.id]).toEqual([
      'Wall squat (copy)',
      'wall_sit',
      true,
      'ux_1',
    ]);
    expect(calls).toEqual([`saved ${copy?.id} Wall squat (copy)`]);
  });

  it('cancels the question and the deletion, and deletes after confirmation', () => {
    const { storedList, calls, name } = editOwn();
    type(name, 'Other');
    click(button('Save exercise'));
    click(button('Cancel'));
    expect(button('Save exercise')).toBeTruthy();
    click(button('Delete exercise'));
    expect(topDialog().textContent).toContain('Delete the exercise from the base?');
    click(button('Keep'));
    click(button('Delete exercise'));
    click(button('Delete'));
    expect(calls).toEqual(['deleted ux_1']);
    expect(storedList()).toEqual([]);
  });

  it.each(['Change this one', 'Make a copy'])('%s checks the name again at the moment of saving', (answer) => {
    const { storedList, calls, name } = editOwn();
    type(name, 'Wall squat, deep');
    click(button('Save exercise'));
    // The fields stay editable under the question.
    type(name, '   ');
    const chosen = button(answer) as HTMLButtonElement;
    expect(chosen.disabled).toBe(true);
    click(chosen);
    act(() => void chosen.dispatchEvent(new MouseEvent('click', { bubbles: true })));
    expect(calls).toEqual([]);
    expect(storedList().map((exercise) => exercise.text.name)).toEqual(['Wall squat']);
  });

  it('puts the focus on the safe answer of the delete question, and back on the button that asked', () => {
    editOwn();
    const ask = button('Delete exercise');
    act(() => ask.focus());
    click(ask);
    expect(document.activeElement).toBe(button('Keep'));
    click(button('Keep'));
    expect(document.activeElement?.textContent).toBe('Delete exercise');
  });

  it('asks before Escape or × discards changes; closes at once when nothing changed', () => {
    const { calls, name } = editOwn();
    const escape = () => act(() => void fireEvent.keyDown(document.activeElement ?? name, { key: 'Escape' }));
    escape();
    expect(calls).toEqual(['close']);
    calls.length = 0;
    type(name, 'Wall squat, deep');
    for (const request of [escape, () => click(button('Close', document.querySelector<HTMLElement>('dialog.exercise-editor')!))]) {
      request();
      expect(topDialog().getAttribute('role')).toBe('alertdialog');
      expect(document.activeElement).toBe(button('Keep editing'));
      // Escape in the question is the safe answer too.
      escape();
      expect(document.querySelector('dialog.discard-question')).toBeNull();
      expect(calls).toEqual([]);
    }
    escape();
    click(button('Discard'));
    expect(calls).toEqual(['close']);
  });

  it('saves a catalog exercise unchanged as a copy in the UI language, without asking', () => {
    const { store, localizer, storedList } = services([], 'ru');
    const saved = vi.fn();
    const squats = catalogExercise('squats')!;
    render(
      <ExerciseEditor
        source={{ kind: 'catalog', exercise: squats }}
        figure="f"
        localizer={localizer}
        store={store}
        now={() => NOW}
        onSaved={saved}
        onDeleted={() => {}}
        onClose={() => {}}
      />,
    );
    expect(screen.getByRole('note')).toBeTruthy();
    click(button('Сохранить копию'));
    expect(storedList()).toMatchObject([
      { text: { name: squats.text.ru.name }, muscles: squats.muscles, areas: squats.areas, basedOn: 'squats' },
    ]);
    expect(saved).toHaveBeenCalledTimes(1);
  });
});

describe('CatalogBrowser with the exercise editor', () => {
  it('selects a saved exercise and clears the selection when one is deleted', () => {
    const { store, localizer } = services([own('ux_old', 'Old one')]);
    const picked = vi.fn();
    render(<CatalogBrowser figure="m" localizer={localizer} store={store} onPick={picked} onClose={() => {}} now={() => NOW} />);
    const browser = topDialog();
    const title = () => browser.querySelector('.catalog-card .catalog-title')?.textContent;
    expect(browser.querySelector('.modal-subtitle')?.textContent).toBe('136 exercises');
    expect(title()).toBe('Old one');

    click(within(browser).getByText(catalogExercise('squats')!.text.en.name));
    click(button('Edit', browser));
    click(button('Save a copy', topDialog()));
    expect(document.querySelectorAll('dialog[open]')).toHaveLength(1);
    expect(browser.querySelector('.modal-subtitle')?.textContent).toBe('137 exercises');
    expect(title()).toBe(catalogExercise('squats')!.text.en.name);
    expect(browser.querySelector('.catalog-card .catalog-tag.own')?.textContent).toBe('Mine');
    expect(browser.querySelector('.picker-item.active')).toBe(browser.querySelector('.picker-item'));

    click(button('Edit', browser));
    click(button('Delete exercise', topDialog()));
    click(button('Delete', topDialog()));
    expect(document.querySelectorAll('dialog[open]')).toHaveLength(1);
    expect(title()).toBe('Old one');

    click(button('Take this exercise', browser));
    expect(picked).toHaveBeenCalledWith({
      userExerciseId: 'ux_old',
      name: 'Old one',
      description: 'Old one short',
      muscles: { view: 'front', main: ['quads'] },
    });
  });

  it('shows stored exercises with unknown values and long texts, and offers nothing to take without a set editor', () => {
    const broken = {
      ...own('ux_bad', 'Broken'),
      areas: ['legs', 'tail'],
      kinds: 'strength',
      equipment: [7],
      muscles: { view: 'sideways' },
      text: { name: 'Broken', short: 'x'.repeat(5000), steps: 'not a list' },
    };
    const { store, localizer } = services([broken, { id: 'ux_nameless', text: {} }, 42]);
    render(<CatalogBrowser figure="m" localizer={localizer} store={store} onClose={() => {}} />);
    const browser = topDialog();
    expect(browser.querySelector('.catalog-card .catalog-title')?.textContent).toBe('Broken');
    expect(within(browser).queryByRole('button', { name: 'Take this exercise' })).toBeNull();
    click(button('Edit', browser));
    const editor = topDialog();
    expect(within(editor).getByRole('button', { name: 'Legs' }).getAttribute('aria-pressed')).toBe('true');
  });

  it('shows the no-own text with mine only and nothing of one’s own, and nothing-found otherwise', () => {
    const { store, localizer } = services();
    render(<CatalogBrowser figure="m" localizer={localizer} store={store} onClose={() => {}} />);
    const browser = topDialog();
    expect(browser.querySelector('.catalog-reset')).toBeNull();
    click(button('My exercises', browser));
    expect(browser.querySelector('.catalog-empty')?.textContent).toContain('No exercises of your own yet');
    click(button('Reset filters', browser));
    type(browser.querySelector('input[type="search"]')!, 'qqqq');
    expect(browser.querySelector('.catalog-empty')?.textContent).toBe('Nothing found. Try removing some filters.');
  });
});

describe('ExerciseInfo', () => {
  const planned = (change: Partial<PlannedExercise>): PlannedExercise => ({
    id: 'ex_1',
    name: 'Stored name',
    description: 'Stored hint',
    muscles: { view: 'back', main: ['glutes'] },
    ...change,
  });

  it.each<[string, Partial<PlannedExercise>, string, string[]]>([
    ['an own exercise, with the own tag and its sections', { userExerciseId: 'ux_1', catalogId: 'squats' }, 'Wall squat', ['Mine', 'Strength', 'No equipment']],
    ['a catalog exercise under the name the plan gives it', { catalogId: 'squats', name: catalogExercise('squats')!.text.en.name }, catalogExercise('squats')!.text.en.name, []],
    ['a catalog exercise renamed in its set: its own name over the catalog’s sections', { catalogId: 'squats' }, 'Stored name', []],
    ['a deleted own exercise that matches nothing: its stored words', { userExerciseId: 'ux_gone' }, 'Stored name', []],
  ])('%s', (_name, change, title, tags) => {
    const { store, localizer } = services([own('ux_1', 'Wall squat')]);
    render(<ExerciseInfo planned={planned(change)} figure="m" userExercises={store} localizer={localizer} onClose={() => {}} />);
    const info = topDialog();
    expect(info.querySelector('.catalog-title')?.textContent).toBe(title);
    expect(info.getAttribute('aria-labelledby')).toBe(info.querySelector('.catalog-title')?.id);
    if (tags.length > 0) expect([...info.querySelectorAll('.catalog-tag')].map((tag) => tag.textContent)).toEqual(tags);
    const sections = info.querySelectorAll('.catalog-section').length;
    if (change.userExerciseId === 'ux_gone') {
      expect([sections, info.querySelector('.catalog-tags'), info.querySelector('.catalog-short')?.textContent]).toEqual([0, null, 'Stored hint']);
    } else {
      expect(sections).toBeGreaterThan(0);
    }
  });

  it('follows the user exercise as it changes, and closes on Escape and with the close button', () => {
    const { store, localizer } = services([own('ux_1', 'Wall squat')]);
    const close = vi.fn();
    render(<ExerciseInfo planned={planned({ userExerciseId: 'ux_1' })} figure="m" userExercises={store} localizer={localizer} onClose={close} />);
    act(() => store.save({ ...store.find('ux_1')!, text: { ...store.find('ux_1')!.text, name: 'Renamed' } }));
    expect(topDialog().querySelector('.catalog-title')?.textContent).toBe('Renamed');
    act(() => void topDialog().dispatchEvent(new Event('cancel', { cancelable: true })));
    click(button('Close', topDialog()));
    expect(close).toHaveBeenCalledTimes(2);
  });
});

describe('a dialog opened inside another form', () => {
  it('is no descendant of the form it was opened from, so submitting it never submits that one', () => {
    const { store, localizer } = services();
    const outerSubmit = vi.fn();
    const saved = vi.fn();
    render(
      <form onSubmit={outerSubmit}>
        <ExerciseEditor
          source={{ kind: 'new', prefill: { name: 'Typed', short: '' } }}
          figure="m"
          localizer={localizer}
          store={store}
          onSaved={saved}
          onDeleted={() => {}}
          onClose={() => {}}
        />
      </form>,
    );
    const editor = topDialog();
    expect(editor.closest('form')).toBeNull();
    act(() => void fireEvent.submit(editor.querySelector('form')!));
    expect([saved.mock.calls.length, outerSubmit.mock.calls.length]).toEqual([1, 0]);
  });
});

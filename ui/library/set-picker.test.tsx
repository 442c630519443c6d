// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SetPicker } from './set-picker';
import { customSet, englishTexts as t } from './set-picker-fixtures';
import { builtInSetOptions, customSetOptions } from './set-picker-model';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function setup(group: string, customCount = 0) {
  const custom = customSetOptions(
    Array.from({ length: customCount }, (_, i) => customSet(`set_${'abc'[i]}`, 2, 1)),
    t,
  );
  const calls = { onChange: vi.fn(), onCreate: vi.fn(), onEdit: vi.fn(), onCopy: vi.fn() };
  const view = render(<SetPicker group={group} builtIn={builtInSetOptions(t)} custom={custom} t={t} {...calls} />);
  const button = view.container.querySelector<HTMLButtonElement>('.select-button')!;
  const list = () => view.container.querySelector<HTMLElement>('[role="listbox"]');
  const rows = () => Array.from(view.container.querySelectorAll<HTMLElement>('[role="option"]'));
  const activeIndex = () => {
    const id = list()?.getAttribute('aria-activedescendant');
    const index = rows().findIndex((row) => row.id === id);
    expect(rows()[index]?.classList.contains('active')).toBe(true);
    return index;
  };
  return { ...view, button, list, rows, activeIndex, calls };
}

function callsMade(calls: Record<string, ReturnType<typeof vi.fn>>): string[] {
  return Object.entries(calls).flatMap(([name, fn]) => fn.mock.calls.map((args) => [name, ...args].join(' ')));
}

describe('SetPicker keyboard', () => {
  // Opened by the first key on the button; the rest go to the list. `active` is null once the list closed.
  it.each<[string, string, number, string[], number | null, string[], boolean?]>([
    ['Arrow Down opens on the active set', 'strength', 0, ['ArrowDown'], 3, []],
    ['Arrow Up opens on the active set too', 'strength', 0, ['ArrowUp'], 3, []],
    ['opening on the second custom set', 'set_b', 2, ['ArrowDown'], 8, []],
    ['opening with a stale group starts at the create row', 'set_gone', 1, ['ArrowDown'], 0, []],
    ['Arrow Down moves one row', 'warmup', 0, ['ArrowDown', 'ArrowDown'], 2, []],
    ['Arrow Down stops at the last row', 'neck_day', 0, ['ArrowDown', 'ArrowDown'], 6, []],
    ['Arrow Up moves one row', 'strength', 0, ['ArrowDown', 'ArrowUp'], 2, []],
    ['Arrow Up stops at the create row', 'set_gone', 0, ['ArrowDown', 'ArrowUp'], 0, []],
    ['Home goes to the create row', 'neck_day', 1, ['ArrowDown', 'Home'], 0, []],
    ['End without custom sets is neck_day', 'warmup', 0, ['ArrowDown', 'End'], 6, []],
    ['End with custom sets is the last custom set', 'warmup', 2, ['ArrowDown', 'End'], 8, []],
    ['other keys do nothing', 'warmup', 0, ['ArrowDown', 'a'], 1, [], false],
    ['Enter chooses another set', 'warmup', 0, ['ArrowDown', 'ArrowDown', 'Enter'], null, ['onChange weightloss']],
    ['Space chooses another set', 'warmup', 1, ['ArrowDown', 'End', ' '], null, ['onChange set_a']],
    ['Enter on the active set changes nothing', 'strength', 0, ['ArrowDown', 'Enter'], null, []],
    ['Enter on the create row creates', 'strength', 0, ['ArrowDown', 'Home', 'Enter'], null, ['onCreate']],
    ['Escape closes', 'warmup', 0, ['ArrowDown', 'ArrowDown', 'Escape'], null, []],
    ['Tab closes and lets the focus move on', 'warmup', 0, ['ArrowDown', 'Tab'], null, [], false],
  ])('%s', (_name, group, customCount, [opener, ...keys], active, expected, lastPrevented = true) => {
    const picker = setup(group, customCount);
    expect(fireEvent.keyDown(picker.button, { key: opener })).toBe(false);
    expect(document.activeElement).toBe(picker.list());
    let notPrevented = false;
    for (const key of keys) notPrevented = fireEvent.keyDown(picker.list()!, { key });
    if (keys.length > 0) expect(notPrevented).toBe(!lastPrevented);
    if (active === null) {
      expect(picker.list()).toBeNull();
      expect(picker.button.getAttribute('aria-expanded')).toBe('false');
      // Choosing and Escape hand the focus back to the button; Tab leaves it to the browser.
      if (keys.at(-1) !== 'Tab') expect(document.activeElement).toBe(picker.button);
    } else {
      expect(picker.activeIndex()).toBe(active);
    }
    expect(callsMade(picker.calls)).toEqual(expected);
  });

  it('other keys on the closed button do not open it; keys that reach it while open act on the list', () => {
    const picker = setup('warmup');
    expect(fireEvent.keyDown(picker.button, { key: 'Enter' })).toBe(true);
    expect(picker.list()).toBeNull();
    fireEvent.keyDown(picker.button, { key: 'ArrowDown' });
    // A fast second key can arrive before the list took the focus.
    expect(fireEvent.keyDown(picker.button, { key: 'End' })).toBe(false);
    expect(picker.activeIndex()).toBe(6);
  });

  it('scrolls the active row into view by the least amount', () => {
    const scroll = vi.spyOn(HTMLElement.prototype, 'scrollIntoView').mockImplementation(() => {});
    const picker = setup('warmup', 2);
    fireEvent.keyDown(picker.button, { key: 'ArrowDown' });
    fireEvent.keyDown(picker.list()!, { key: 'End' });
    expect(scroll).toHaveBeenLastCalledWith({ block: 'nearest' });
    expect(scroll.mock.contexts.at(-1)).toBe(picker.rows()[8]);
  });
});

describe('SetPicker structure', () => {
  it('announces the button, the list and the rows', () => {
    const picker = setup('set_a', 1);
    const { button } = picker;
    expect(button.getAttribute('aria-haspopup')).toBe('listbox');
    expect(button.getAttribute('aria-expanded')).toBe('false');
    const labelledBy = button.getAttribute('aria-labelledby')!.split(' ').map((id) => document.getElementById(id)?.textContent);
    expect(labelledBy).toEqual(['Exercise set', 'Set set_a']);

    fireEvent.click(button);
    const list = picker.list()!;
    expect(button.getAttribute('aria-expanded')).toBe('true');
    expect(button.getAttribute('aria-controls')).toBe(list.id);
    expect(document.activeElement).toBe(list);
    const rows = picker.rows();
    expect(rows.map((row) => row.id)).toEqual(rows.map((_, i) => `${rows[0]!.id.slice(0, -2)}-${i}`));
    expect(rows.map((row) => row.getAttribute('aria-selected'))).toEqual([...Array(7).fill('false'), 'true']);
    expect(rows[7]!.querySelector('.select-check')?.textContent).toBe('✓');
    expect(within(list).getByRole('group', { name: 'My sets' })).toBeTruthy();
    // Row actions: edit only on custom rows, copy on all, none reachable by Tab.
    const actions = rows.map((row) => Array.from(row.querySelectorAll('button')).map((b) => b.getAttribute('aria-label')));
    expect(actions[0]).toEqual([]);
    expect(actions[1]).toEqual(['Copy: Light warm-up']);
    expect(actions[7]).toEqual(['Edit: Set set_a', 'Copy: Set set_a']);
    for (const action of list.querySelectorAll('button')) expect(action.tabIndex).toBe(-1);

    fireEvent.click(button);
    expect(picker.list()).toBeNull();
  });

  it('without custom sets shows create, divider and six built-in rows, and no "My sets"', () => {
    const picker = setup('warmup');
    fireEvent.click(picker.button);
    const list = picker.list()!;
    const kind = (child: Element) =>
      child.classList.contains('select-create') ? 'create' : child.classList.contains('select-divider') ? 'divider' : child.getAttribute('role');
    expect(Array.from(list.children).map(kind)).toEqual(['create', 'divider', ...Array(6).fill('option')]);
    expect(list.textContent).not.toContain('My sets');
  });

  it('with a stale group shows the first built-in set as chosen, with nothing checked', () => {
    const picker = setup('set_gone', 1);
    expect(picker.button.textContent).toBe('Light warm-up');
    expect(screen.queryByRole('button', { name: /^Edit/ })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Copy: Light warm-up' }));
    expect(picker.calls.onCopy).toHaveBeenCalledWith('warmup');
    fireEvent.click(picker.button);
    expect(picker.rows().filter((row) => row.getAttribute('aria-selected') === 'true')).toEqual([]);
    expect(picker.list()!.querySelector('.select-check')).toBeNull();
    expect(picker.activeIndex()).toBe(0);
  });

  it.each([
    ['a built-in set', 'back_day', ['Copy: Back, all day']],
    ['a custom set', 'set_a', ['Edit: Set set_a', 'Copy: Set set_a']],
  ])('the head offers the actions for %s', (_name, group, names) => {
    const picker = setup(group, 1);
    const head = picker.container.querySelector<HTMLElement>('.set-actions')!;
    expect(within(head).getAllByRole('button').map((b) => b.getAttribute('aria-label'))).toEqual(names);
    for (const action of within(head).getAllByRole('button')) fireEvent.click(action);
    expect(callsMade(picker.calls)).toEqual(names.map((name) => `on${name.split(':')[0]} ${group}`));
  });
});

describe('SetPicker pointer', () => {
  it('hovering a row makes it active and clicking chooses it', () => {
    const picker = setup('warmup', 1);
    fireEvent.click(picker.button);
    fireEvent.mouseMove(picker.rows()[4]!);
    expect(picker.activeIndex()).toBe(4);
    fireEvent.click(picker.rows()[7]!);
    expect(picker.list()).toBeNull();
    expect(document.activeElement).toBe(picker.button);
    expect(callsMade(picker.calls)).toEqual(['onChange set_a']);
  });

  it.each([
    ['copy on a built-in row', 4, 'Copy: Back, all day', 'onCopy back_day'],
    ['edit on a custom row', 7, 'Edit: Set set_a', 'onEdit set_a'],
  ])('the %s closes the list without choosing the row', (_name, row, label, call) => {
    const picker = setup('warmup', 1);
    fireEvent.click(picker.button);
    fireEvent.click(within(picker.rows()[row]!).getByRole('button', { name: label }));
    expect(picker.list()).toBeNull();
    expect(callsMade(picker.calls)).toEqual([call]);
  });

  it('a press outside closes the list without moving the focus; a press inside does not', () => {
    const outside = document.body.appendChild(document.createElement('button'));
    const picker = setup('warmup');
    fireEvent.click(picker.button);
    fireEvent.pointerDown(picker.rows()[2]!);
    expect(picker.list()).not.toBeNull();
    fireEvent.pointerDown(outside);
    expect(picker.list()).toBeNull();
    expect(document.activeElement).not.toBe(picker.button);
    expect(callsMade(picker.calls)).toEqual([]);
    outside.remove();
  });
});

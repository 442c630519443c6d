/**
 * What the set picker shows and how its keyboard moves: the options built from the sets, the
 * order the rows are walked in, and the outcome of a key or a choice. No DOM here, so the rules
 * can be checked on their own.
 */
import { BUILT_IN_SETS, setColorOf, type CustomSet, type SetColor, type TextLookup } from './exercise-sets';

/** The id of the create row, which leads the navigation order. */
export const CREATE_ROW = '__create__';

export interface SetOption {
  id: string;
  color: SetColor;
  label: string;
  hint?: string;
}

/** "24 exercises · 3 per break"; nothing for a set of one exercise per break. */
export function countHint(perBreak: number, count: number, t: TextLookup): string | undefined {
  if (!(perBreak > 1)) return undefined;
  return `${t('customSets.count', { count })} · ${t('customSets.perBreakHint', { count: perBreak })}`;
}

function withHint(option: SetOption, hint: string | undefined): SetOption {
  if (hint !== undefined) option.hint = hint;
  return option;
}

export function builtInSetOptions(t: TextLookup): SetOption[] {
  return BUILT_IN_SETS.map((set) =>
    withHint({ id: set.id, color: set.color, label: t(`groups.${set.id}`) }, countHint(set.perBreak, set.exercises.length, t)),
  );
}

/** Custom sets always carry a hint: at least their number of exercises. */
export function customSetOptions(customSets: readonly CustomSet[], t: TextLookup): SetOption[] {
  return customSets.map((set) => {
    const count = set.exercises.length;
    const hint = countHint(set.perBreak ?? 1, count, t) ?? t('customSets.count', { count });
    return withHint({ id: set.id, color: setColorOf(set), label: set.name }, hint);
  });
}

/** The create row, then the built-in sets, then the custom ones; a row's index is its place here. */
export function navigationOrder(builtIn: readonly SetOption[], custom: readonly SetOption[]): string[] {
  return [CREATE_ROW, ...builtIn.map((option) => option.id), ...custom.map((option) => option.id)];
}

/** The option shown on the button: the active set's, or the first built-in one when `group` names no set. */
export function chosenOption(
  group: string,
  builtIn: readonly SetOption[],
  custom: readonly SetOption[],
): SetOption | undefined {
  return builtIn.find((o) => o.id === group) ?? custom.find((o) => o.id === group) ?? builtIn[0];
}

/** Where the highlight starts when the list opens: on the active set, or on the create row for a stale id. */
export function openingIndex(order: readonly string[], group: string): number {
  const index = order.indexOf(group);
  return index < 0 ? 0 : index;
}

export type ListKeyOutcome =
  | { kind: 'move'; index: number }
  | { kind: 'choose' }
  | { kind: 'escape' }
  | { kind: 'tab' };

/** What a key pressed in the open list does; null for keys the list leaves alone. */
export function listKeyOutcome(key: string, active: number, rowCount: number): ListKeyOutcome | null {
  const last = Math.max(0, rowCount - 1);
  switch (key) {
    case 'ArrowDown':
      return { kind: 'move', index: Math.min(active + 1, last) };
    case 'ArrowUp':
      return { kind: 'move', index: Math.max(active - 1, 0) };
    case 'Home':
      return { kind: 'move', index: 0 };
    case 'End':
      return { kind: 'move', index: last };
    case 'Enter':
    case ' ':
      return { kind: 'choose' };
    case 'Escape':
      return { kind: 'escape' };
    case 'Tab':
      return { kind: 'tab' };
    default:
      return null;
  }
}

export type ChoiceOutcome = { kind: 'create' } | { kind: 'change'; id: string } | { kind: 'none' };

/** Choosing a row: the create row creates; another set changes; the active set changes nothing. */
export function choiceOutcome(rowId: string, group: string): ChoiceOutcome {
  if (rowId === CREATE_ROW) return { kind: 'create' };
  return rowId === group ? { kind: 'none' } : { kind: 'change', id: rowId };
}

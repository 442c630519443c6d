import { useEffect, useId, useLayoutEffect, useRef, useState } from 'preact/hooks';
import type { TextLookup } from './exercise-sets';
import {
  choiceOutcome,
  chosenOption,
  listKeyOutcome,
  navigationOrder,
  openingIndex,
  type SetOption,
} from './set-picker-model';
import './set-picker.css';

export interface SetPickerProps {
  /** The active set id as stored; it may name a set that no longer exists. */
  readonly group: string;
  readonly builtIn: readonly SetOption[];
  readonly custom: readonly SetOption[];
  readonly onChange: (setId: string) => void;
  readonly onCreate: () => void;
  readonly onEdit: (setId: string) => void;
  readonly onCopy: (setId: string) => void;
  /** Usually the Localizer's `lookup`. */
  readonly t: TextLookup;
}

export function PencilIcon() {
  return (
    <svg width="16" height="16" viewBox="0 0 24 24" aria-hidden="true" fill="none" stroke="currentColor"
      stroke-width="2" stroke-linecap="round" stroke-linejoin="round">
      <path d="M4 20h4L19 9a2.8 2.8 0 0 0-4-4L4 16v4ZM13.5 6.5l4 4" />
    </svg>
  );
}

function CopyIcon() {
  return (
    <svg width="16" height="16" viewBox="0 0 24 24" aria-hidden="true" fill="none" stroke="currentColor"
      stroke-width="2" stroke-linecap="round" stroke-linejoin="round">
      <rect x="8" y="8" width="12" height="12" rx="2.5" />
      <path d="M16 8V6.5A2.5 2.5 0 0 0 13.5 4h-7A2.5 2.5 0 0 0 4 6.5v7A2.5 2.5 0 0 0 6.5 16H8" />
    </svg>
  );
}

function Chevron() {
  return (
    <svg class="select-chevron" width="18" height="18" viewBox="0 0 24 24" aria-hidden="true" fill="none"
      stroke="currentColor" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round">
      <path d="m6 9 6 6 6-6" />
    </svg>
  );
}

/** The gap kept between the open list and the window's bottom edge. */
const LIST_WINDOW_MARGIN = 16;
/** A list lower in the window than this keeps this much and lets the page scroll to the rest. */
const LIST_MIN_HEIGHT = 240;

const Dot = ({ color }: { color: string }) => <span class={`set-dot set-${color}`} aria-hidden="true" />;

/** The drop-down that chooses the active exercise set and opens the set editor. */
export function SetPicker({ group, builtIn, custom, onChange, onCreate, onEdit, onCopy, t }: SetPickerProps) {
  const prefix = useId();
  const [open, setOpen] = useState(false);
  const [active, setActive] = useState(0);
  const rootRef = useRef<HTMLDivElement>(null);
  const buttonRef = useRef<HTMLButtonElement>(null);
  const listRef = useRef<HTMLUListElement>(null);

  const order = navigationOrder(builtIn, custom);
  const chosen = chosenOption(group, builtIn, custom);
  const chosenIsCustom = chosen !== undefined && custom.some((option) => option.id === chosen.id);
  const rowId = (index: number) => `${prefix}-${index}`;
  const ids = { label: `${prefix}-label`, value: `${prefix}-value`, list: `${prefix}-list`, mine: `${prefix}-mine` };

  const openList = () => {
    setActive(openingIndex(order, group));
    setOpen(true);
  };
  const close = (focusButton: boolean) => {
    setOpen(false);
    if (focusButton) buttonRef.current?.focus();
  };
  const choose = (index: number) => {
    const id = order[index];
    if (id === undefined) return;
    close(true);
    const outcome = choiceOutcome(id, group);
    if (outcome.kind === 'create') onCreate();
    else if (outcome.kind === 'change') onChange(outcome.id);
  };

  // Opening hands the keyboard to the list before the next key can arrive.
  useLayoutEffect(() => {
    if (open) listRef.current?.focus();
  }, [open]);

  // The list drops over whatever is below the side panel and may take the room down to the
  // window's bottom edge; it scrolls inside itself only past that.
  useLayoutEffect(() => {
    const list = listRef.current;
    if (!open || !list) return;
    const fit = () => {
      const room = window.innerHeight - Math.max(list.getBoundingClientRect().top, 0) - LIST_WINDOW_MARGIN;
      list.style.maxHeight = `${Math.max(room, LIST_MIN_HEIGHT)}px`;
    };
    fit();
    window.addEventListener('resize', fit);
    window.addEventListener('scroll', fit, { passive: true });
    return () => {
      window.removeEventListener('resize', fit);
      window.removeEventListener('scroll', fit);
    };
  }, [open]);

  useEffect(() => {
    if (!open) return;
    const row = listRef.current?.querySelector<HTMLElement>(`[id="${rowId(active)}"]`);
    // Older engines lack the options form; a plain call still brings the row into view.
    row?.scrollIntoView?.({ block: 'nearest' });
  }, [open, active]);

  // A press anywhere else closes the list and leaves the focus where the press puts it. Watched
  // from the render that opens the list, not after its paint, so that a press arriving first counts.
  useLayoutEffect(() => {
    if (!open) return;
    const onPress = (event: Event) => {
      const root = rootRef.current;
      if (root && event.target instanceof Node && !root.contains(event.target)) setOpen(false);
    };
    document.addEventListener('pointerdown', onPress, true);
    return () => document.removeEventListener('pointerdown', onPress, true);
  }, [open]);

  const onButtonKey = (event: KeyboardEvent) => {
    // The list normally has the focus while open; a key that still reaches the button counts as the list's.
    if (open) return onListKey(event);
    if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
    event.preventDefault();
    openList();
  };

  const onListKey = (event: KeyboardEvent) => {
    const outcome = listKeyOutcome(event.key, active, order.length);
    if (outcome === null) return;
    if (outcome.kind !== 'tab') event.preventDefault();
    if (outcome.kind === 'move') setActive(outcome.index);
    else if (outcome.kind === 'choose') choose(active);
    else close(outcome.kind === 'escape');
  };

  /** A row action closes the list without choosing its row; the button keeps the focus for the dialog to return to. */
  const rowAction = (event: Event, action: (id: string) => void, id: string) => {
    event.stopPropagation();
    close(true);
    action(id);
  };

  const actionLabel = (key: 'customSets.edit' | 'customSets.copy', label: string) => `${t(key)}: ${label}`;

  const renderRow = (option: SetOption, index: number, isCustom: boolean) => {
    const selected = option.id === group;
    const classes = ['select-option', index === active && 'active', selected && 'selected'].filter(Boolean).join(' ');
    const edit = actionLabel('customSets.edit', option.label);
    const copy = actionLabel('customSets.copy', option.label);
    return (
      <li
        key={option.id}
        id={rowId(index)}
        role="option"
        aria-selected={selected}
        class={classes}
        onMouseMove={() => index !== active && setActive(index)}
        onClick={() => choose(index)}
      >
        <span class="select-option-icon">
          <Dot color={option.color} />
        </span>
        <span class="select-option-text">
          <span class="select-option-label">{option.label}</span>
          {option.hint && <span class="select-option-hint">{option.hint}</span>}
        </span>
        {selected && (
          <span class="select-check" aria-hidden="true">
            ✓
          </span>
        )}
        <span class="select-actions">
          {isCustom && (
            <button type="button" class="row-action" tabIndex={-1} aria-label={edit}
              data-tip={t('customSets.edit')} onClick={(event) => rowAction(event, onEdit, option.id)}>
              <PencilIcon />
            </button>
          )}
          <button type="button" class="row-action" tabIndex={-1} aria-label={copy}
            data-tip={t('customSets.copy')} onClick={(event) => rowAction(event, onCopy, option.id)}>
            <CopyIcon />
          </button>
        </span>
      </li>
    );
  };

  return (
    <div class="group-select" ref={rootRef}>
      <div class="group-select-head">
        <h2 class="section-title" id={ids.label}>
          {t('groups.label')}
        </h2>
        {chosen && (
          <div class="set-actions">
            {chosenIsCustom && (
              <button type="button" class="set-action" aria-label={actionLabel('customSets.edit', chosen.label)}
                data-tip={t('customSets.edit')} onClick={() => onEdit(chosen.id)}>
                <PencilIcon />
              </button>
            )}
            <button type="button" class="set-action" aria-label={actionLabel('customSets.copy', chosen.label)}
              data-tip={t('customSets.copy')} onClick={() => onCopy(chosen.id)}>
              <CopyIcon />
            </button>
          </div>
        )}
      </div>
      <button
        ref={buttonRef}
        type="button"
        class={open ? 'select-button open' : 'select-button'}
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={ids.list}
        aria-labelledby={`${ids.label} ${ids.value}`}
        onClick={() => (open ? close(false) : openList())}
        onKeyDown={onButtonKey}
      >
        {chosen && <Dot color={chosen.color} />}
        <span class="select-value" id={ids.value}>
          {chosen?.label}
        </span>
        <Chevron />
      </button>
      {open && (
        <ul
          ref={listRef}
          id={ids.list}
          class="select-list"
          role="listbox"
          tabIndex={-1}
          aria-labelledby={ids.label}
          aria-activedescendant={rowId(active)}
          onKeyDown={onListKey}
          // Keeps the keyboard in the list while the pointer works in it.
          onMouseDown={(event) => event.preventDefault()}
        >
          <li
            id={rowId(0)}
            role="option"
            aria-selected={false}
            class={active === 0 ? 'select-option select-create active' : 'select-option select-create'}
            onMouseMove={() => active !== 0 && setActive(0)}
            onClick={() => choose(0)}
          >
            <span class="select-option-icon" aria-hidden="true">
              +
            </span>
            <span class="select-option-text">
              <span class="select-option-label">{t('customSets.create')}</span>
            </span>
          </li>
          <li class="select-divider" role="presentation" />
          {builtIn.map((option, i) => renderRow(option, 1 + i, false))}
          {custom.length > 0 && (
            <li class="select-group" role="presentation">
              <div class="select-group-title" id={ids.mine}>
                {t('customSets.mine')}
              </div>
              <ul role="group" aria-labelledby={ids.mine}>
                {custom.map((option, i) => renderRow(option, 1 + builtIn.length + i, true))}
              </ul>
            </li>
          )}
        </ul>
      )}
    </div>
  );
}


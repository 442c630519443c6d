import { useLayoutEffect, useRef, useState } from 'preact/hooks';
import { dragTargetIndex, moved } from '../library/set-editor-model';

/** How close to a scrolling box's edge the pointer must be to scroll it, and how far a frame scrolls. */
export const EDGE_PX = 48;
export const SCROLL_STEP_PX = 10;

interface Drag {
  id: string;
  /** The pointer's offset from the row's top when it was grabbed. */
  grab: number;
  clientY: number;
  pointerMoved: boolean;
  frame: number;
  scroller: HTMLElement | null;
  stop: () => void;
}

function scrollingAncestor(element: HTMLElement): HTMLElement | null {
  for (let at = element.parentElement; at; at = at.parentElement) {
    const overflow = getComputedStyle(at).overflowY;
    if ((overflow === 'auto' || overflow === 'scroll') && at.scrollHeight > at.clientHeight) return at;
  }
  return null;
}

const rowsOf = (list: HTMLElement) => [...list.querySelectorAll<HTMLElement>(':scope > [data-entry-id]')];

/**
 * Reorders a list of items by dragging a row's handle (primary button only) or by Arrow Up and
 * Arrow Down on it. The rows carry `data-entry-id`; the list is their positioning frame. Window
 * listeners and the frame loop live only while a drag runs.
 */
export function useDragReorder<T extends { id: string }>(items: readonly T[], onReorder: (items: T[]) => void) {
  const listRef = useRef<HTMLElement>(null);
  const [dragging, setDragging] = useState<{ id: string; shift: number } | null>(null);
  const drag = useRef<Drag | null>(null);
  const latest = useRef({ items, onReorder });
  latest.current = { items, onReorder };

  const follow = () => {
    const list = listRef.current;
    const now = drag.current;
    if (!list || !now) return;
    const rows = rowsOf(list);
    const index = rows.findIndex((row) => row.dataset.entryId === now.id);
    const row = rows[index];
    if (!row) return;
    const offset = now.clientY - list.getBoundingClientRect().top;
    const centre = offset - now.grab + row.offsetHeight / 2;
    const target = dragTargetIndex(
      rows.map((other) => ({ top: other.offsetTop, height: other.offsetHeight })),
      index,
      centre,
    );
    if (target === index) {
      // Kept within the list: a row pushed past its end would make the scrolling box taller with
      // every auto-scroll step, and the scroll would never reach an end.
      const shift = offset - now.grab - row.offsetTop;
      const lowest = list.clientHeight - row.offsetHeight - row.offsetTop;
      setDragging({ id: now.id, shift: Math.max(-row.offsetTop, Math.min(lowest, shift)) });
    } else {
      const { items: current, onReorder: reorder } = latest.current;
      const from = current.findIndex((item) => item.id === now.id);
      if (from >= 0) reorder(moved(current, from, target));
    }
  };

  // After a move the list is laid out again; the row's shift is measured against its new top.
  useLayoutEffect(() => {
    if (drag.current) follow();
  }, [items]);

  const onHandlePointerDown = (id: string) => (event: PointerEvent) => {
    if (event.button !== 0 || drag.current) return;
    const list = listRef.current;
    const row = list && rowsOf(list).find((candidate) => candidate.dataset.entryId === id);
    if (!list || !row) return;
    event.preventDefault();
    // The prevented press focuses nothing by itself; the grip takes the focus, so Arrow keys move
    // its row next rather than scroll the dialog.
    (event.currentTarget as HTMLElement | null)?.focus({ preventScroll: true });
    const offset = event.clientY - list.getBoundingClientRect().top;
    const onMove = (move: PointerEvent) => {
      const now = drag.current;
      if (!now) return;
      now.clientY = move.clientY;
      now.pointerMoved = true;
      follow();
    };
    const onEnd = () => drag.current?.stop();
    const tick = () => {
      const now = drag.current;
      if (!now) return;
      if (now.pointerMoved && now.scroller) {
        const box = now.scroller.getBoundingClientRect();
        const before = now.scroller.scrollTop;
        if (now.clientY < box.top + EDGE_PX) now.scroller.scrollTop = before - SCROLL_STEP_PX;
        else if (now.clientY > box.bottom - EDGE_PX) now.scroller.scrollTop = before + SCROLL_STEP_PX;
        if (now.scroller.scrollTop !== before) follow();
      }
      now.frame = requestAnimationFrame(tick);
    };
    drag.current = {
      id,
      grab: offset - row.offsetTop,
      clientY: event.clientY,
      pointerMoved: false,
      frame: requestAnimationFrame(tick),
      scroller: scrollingAncestor(list),
      stop: () => {
        const now = drag.current;
        if (!now) return;
        cancelAnimationFrame(now.frame);
        window.removeEventListener('pointermove', onMove);
        window.removeEventListener('pointerup', onEnd);
        window.removeEventListener('pointercancel', onEnd);
        drag.current = null;
        setDragging(null);
      },
    };
    window.addEventListener('pointermove', onMove);
    window.addEventListener('pointerup', onEnd);
    window.addEventListener('pointercancel', onEnd);
    setDragging({ id, shift: 0 });
  };

  // A dialog closed mid-drag leaves nothing running.
  useLayoutEffect(() => () => drag.current?.stop(), []);

  // The row moved by the keyboard: its grip's tooltip would cover the rows and labels around it.
  const [keyMoved, setKeyMoved] = useState<string | null>(null);
  // A moved row's grip loses the focus for a moment with no new owner; only a real move away ends it.
  const onHandleBlur = (event: FocusEvent) => {
    if (event.relatedTarget) setKeyMoved(null);
  };

  const onHandleKeyDown = (id: string) => (event: KeyboardEvent) => {
    if (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') return;
    setKeyMoved(id);
    const { items: current, onReorder: reorder } = latest.current;
    const from = current.findIndex((item) => item.id === id);
    const to = event.key === 'ArrowUp' ? from - 1 : from + 1;
    if (from < 0 || to < 0 || to >= current.length) return;
    event.preventDefault();
    reorder(moved(current, from, to));
    requestAnimationFrame(() => {
      listRef.current?.querySelector<HTMLElement>(`[data-entry-id="${CSS.escape(id)}"] .drag-handle`)?.focus();
    });
  };

  return { listRef, dragging, keyMoved, onHandlePointerDown, onHandleKeyDown, onHandleBlur };
}

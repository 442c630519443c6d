import type { ComponentChildren } from 'preact';
import { createPortal } from 'preact/compat';
import { useLayoutEffect, useRef } from 'preact/hooks';
import './dialogs.css';

export interface ModalProps {
  /** Extra classes beside `modal`. */
  className?: string;
  /** Id of the element that names the dialog. */
  labelledBy: string;
  describedBy?: string;
  /** `alertdialog` for a question that interrupts the dialog under it. */
  role?: 'alertdialog';
  onClose: () => void;
  /** Where the focus goes on opening; the dialog's first focusable element when left out. */
  initialFocus?: () => HTMLElement | null | undefined;
  children: ComponentChildren;
}

/**
 * A modal dialog of the page's own: the browser's `<dialog>` shown with `showModal()`, so the
 * focus trap, the top layer and Escape are the browser's. It is rendered straight into the
 * document's body, so a dialog opened from inside another is no DOM descendant of it: its
 * submit and key events never reach the form underneath. Escape and a click on the backdrop (pressed
 * and released there) call `onClose`; the dialog itself stays until its owner stops rendering it, and the focus then goes
 * back to where it was when the dialog opened.
 */
export function Modal({ className, labelledBy, describedBy, role, onClose, initialFocus, children }: ModalProps) {
  const ref = useRef<HTMLDialogElement>(null);
  const close = useRef(onClose);
  close.current = onClose;
  // Set before the element leaves the page, so a close event of its removal is not taken for the user's.
  const leaving = useRef(false);

  useLayoutEffect(() => {
    const dialog = ref.current!;
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    leaving.current = false;
    if (!dialog.open) dialog.showModal();
    const first = initialFocus?.();
    if (first) first.focus();
    return () => {
      leaving.current = true;
      if (dialog.open) dialog.close();
      // The opener may have gone with its own view; then the focus stays where the page puts it.
      if (opener?.isConnected) opener.focus();
    };
  }, []);

  // Escape is taken at its keydown, so every press reaches the owner: the browser's own close
  // request skips the cancel event when Escape repeats without user activation between, and
  // would close the dialog under a question the owner has just asked.
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Escape' || event.defaultPrevented || event.isComposing) return;
    event.preventDefault();
    close.current();
  };
  const onCancel = (event: Event) => {
    // Only the topmost dialog gets the cancel event; the owner decides when it goes.
    event.preventDefault();
    close.current();
  };
  // Chromium closes a dialog without a cancelable cancel event when Escape is pressed twice
  // without user activation between; the owner must learn of that too.
  const onNativeClose = () => {
    if (!leaving.current) close.current();
  };
  // The dialog's content fills its box, so an event on the element itself outside its box is the backdrop's.
  const onBackdrop = (event: MouseEvent) => {
    const dialog = ref.current;
    if (!dialog || event.target !== dialog) return false;
    const box = dialog.getBoundingClientRect();
    return !(event.clientX >= box.left && event.clientX <= box.right && event.clientY >= box.top && event.clientY <= box.bottom);
  };
  // A press that starts in a field and ends past the dialog's edge (a text selection, a drag)
  // clicks the dialog element too; only a press and a release both on the backdrop close it.
  const pressedOnBackdrop = useRef(false);
  const onPointerDown = (event: PointerEvent) => {
    pressedOnBackdrop.current = onBackdrop(event);
  };
  const onClick = (event: MouseEvent) => {
    const pressed = pressedOnBackdrop.current;
    pressedOnBackdrop.current = false;
    if (pressed && onBackdrop(event)) close.current();
  };

  return createPortal(
    <dialog
      ref={ref}
      class={className ? `modal ${className}` : 'modal'}
      aria-labelledby={labelledBy}
      aria-describedby={describedBy}
      role={role}
      onKeyDown={onKeyDown}
      onCancel={onCancel}
      onClose={onNativeClose}
      onPointerDown={onPointerDown}
      onClick={onClick}
    >
      {children}
    </dialog>,
    document.body,
  );
}

export function CloseButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button type="button" class="icon-btn close-btn" aria-label={label} onClick={onClick}>
      <span aria-hidden="true">×</span>
    </button>
  );
}

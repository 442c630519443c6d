import type { ComponentChildren } from 'preact';
import { useState } from 'preact/hooks';
import type { TextLookup } from '../library/exercise-sets';
import { DiscardQuestion } from './discard-question';
import { CloseButton, Modal } from './modal';

export interface DialogFrameProps {
  /** Extra classes beside `modal`. */
  className: string;
  /** The ids of the title and the subtitle, which name and describe the dialog. */
  ids: { title: string; subtitle: string };
  title: string;
  subtitle: string;
  closeLabel: string;
  onClose: () => void;
  initialFocus?: () => HTMLElement | null | undefined;
  /**
   * Given for an editor: the heading, body and footer then stand in one form, so Enter in a
   * field submits it and the submit button needs no handler of its own.
   */
  onSubmit?: (event: Event) => void;
  /** What follows the heading: the scrolling body and the footer. */
  children: ComponentChildren;
  /** Dialogs opened from this one; they render outside its form. */
  nested?: ComponentChildren;
  /**
   * Given for an editor: while it holds changes, Escape, the backdrop and × ask before closing.
   * Its own Cancel button is a deliberate choice and closes at once.
   */
  unsaved?: { changed: boolean; t: TextLookup };
}

/** A dialog with a title, a subtitle and a close button over its body and footer. */
export function DialogFrame(props: DialogFrameProps) {
  const { className, ids, onClose, onSubmit, children, unsaved } = props;
  const [asking, setAsking] = useState(false);
  const requestClose = () => {
    if (unsaved?.changed) setAsking(true);
    else onClose();
  };
  const header = (
    <header class="modal-header">
      <div>
        <h2 id={ids.title}>{props.title}</h2>
        <p id={ids.subtitle} class="modal-subtitle">
          {props.subtitle}
        </p>
      </div>
      <CloseButton label={props.closeLabel} onClick={requestClose} />
    </header>
  );
  return (
    <Modal
      className={className}
      labelledBy={ids.title}
      describedBy={ids.subtitle}
      onClose={requestClose}
      initialFocus={props.initialFocus}
    >
      {onSubmit ? (
        <form class="modal-form" onSubmit={onSubmit} noValidate>
          {header}
          {children}
        </form>
      ) : (
        <>
          {header}
          {children}
        </>
      )}
      {props.nested}
      {asking && unsaved && <DiscardQuestion t={unsaved.t} onDiscard={onClose} onKeep={() => setAsking(false)} />}
    </Modal>
  );
}

/** An editor's Cancel and submit buttons, last in its footer. */
export function CancelAndSubmit(props: { cancel: string; submit: string; allowed: boolean; onCancel: () => void }) {
  return (
    <>
      <button type="button" class="btn btn-ghost" onClick={props.onCancel}>
        {props.cancel}
      </button>
      <button type="submit" class="btn btn-primary" disabled={!props.allowed}>
        {props.submit}
      </button>
    </>
  );
}

import { useId, useRef } from 'preact/hooks';
import type { TextLookup } from '../library/exercise-sets';
import { Modal } from './modal';

/**
 * Asked before an editor holding changes is closed by Escape, the backdrop or its × button. Keep
 * editing holds the focus, so a second stray Enter or Escape loses nothing.
 */
export function DiscardQuestion({ t, onDiscard, onKeep }: { t: TextLookup; onDiscard: () => void; onKeep: () => void }) {
  const ids = { title: useId(), detail: useId() };
  const keepRef = useRef<HTMLButtonElement>(null);
  return (
    <Modal
      className="discard-question"
      role="alertdialog"
      labelledBy={ids.title}
      describedBy={ids.detail}
      onClose={onKeep}
      initialFocus={() => keepRef.current}
    >
      <h2 id={ids.title}>{t('discard.question')}</h2>
      <p id={ids.detail} class="modal-subtitle">
        {t('discard.detail')}
      </p>
      <div class="discard-actions">
        <button type="button" class="btn btn-danger" onClick={onDiscard}>
          {t('discard.discard')}
        </button>
        <button ref={keepRef} type="button" class="btn btn-primary" onClick={onKeep}>
          {t('discard.keep')}
        </button>
      </div>
    </Modal>
  );
}

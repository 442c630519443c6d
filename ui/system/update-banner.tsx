import { useEffect, useRef, useState } from 'preact/hooks';
import type { Scheduler } from '../core/clock';
import type { LocalStore } from '../core/local-store';
import type { Localizer } from '../locales/localizer';
import { dismissUpdate, isDismissed, type UpdateOffer } from './update-checker';
import './notify-banner.css';
import './update-banner.css';
import { BannerIcon } from './banner-icon';

/** The 6-hour rhythm of the periodic check. */
export const UPDATE_CHECK_MS = 21_600_000;

export interface UpdateBannerProps {
  readonly localizer: Localizer;
  readonly store: LocalStore;
  readonly scheduler: Scheduler;
  readonly check: () => Promise<UpdateOffer | undefined>;
  readonly reload?: () => void;
}

// The key named after the offer's kind, or the general one where no such key exists (`link`).
function actionKey(offer: UpdateOffer): 'update.install' | 'update.reload' | 'update.open' {
  return offer.kind === 'install' ? 'update.install' : offer.kind === 'reload' ? 'update.reload' : 'update.open';
}

/** Tells the user a newer version exists and installs it on request, or hides it until the next one. */
export function UpdateBanner({
  localizer,
  store,
  scheduler,
  check,
  reload = () => globalThis.location?.reload(),
}: UpdateBannerProps) {
  const [offer, setOffer] = useState<UpdateOffer | undefined>(undefined);
  const [busy, setBusy] = useState(false);
  const [failed, setFailed] = useState(false);
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    const run = () => {
      void check().then((found) => {
        if (!mounted.current) return;
        setOffer(found && !isDismissed(store, found) ? found : undefined);
      });
    };
    run();
    const stop = scheduler.every(UPDATE_CHECK_MS, run);
    return () => {
      mounted.current = false;
      stop();
    };
  }, [check, scheduler, store]);

  if (!offer) return null;

  const act = async () => {
    if (offer.kind === 'reload') return reload();
    setBusy(true);
    setFailed(false);
    const fresh = await check();
    if (!mounted.current) return;
    if (!fresh) {
      setBusy(false);
      setFailed(true);
      return;
    }
    setOffer(fresh);
    if (fresh.kind !== 'install' || !fresh.install) {
      setBusy(false);
      return reload();
    }
    try {
      await fresh.install();
    } catch {
      if (mounted.current) setFailed(true);
    }
    if (mounted.current) setBusy(false);
  };

  const text = failed ? 'update.failed' : offer.kind === 'reload' ? 'update.textSite' : 'update.text';
  return (
    <div class="notify-banner update-banner" role="status">
      <BannerIcon d="M12 3v12M7 10l5 5 5-5M5 21h14" />
      <p>{localizer.translate(text)}</p>
      <button type="button" class="btn btn-primary btn-small" disabled={busy} onClick={() => void act()}>
        {busy ? localizer.translate('update.installing') : localizer.translate(actionKey(offer))}
      </button>
      {!busy && (
        <button
          type="button"
          class="update-close"
          aria-label={localizer.translate('update.close')}
          title={localizer.translate('update.close')}
          onClick={() => {
            dismissUpdate(store, offer);
            setOffer(undefined);
          }}
        >
          ×
        </button>
      )}
    </div>
  );
}

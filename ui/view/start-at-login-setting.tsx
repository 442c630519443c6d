import { useEffect, useState } from 'preact/hooks';
import type { Localizer } from '../locales/localizer';
import type { StartAtLogin } from '../system/start-at-login';

/**
 * The "Start at login" switch. It shows what the host reports, not what was pressed: a change the
 * host could not make leaves the switch as it was, with the reason underneath.
 */
export function StartAtLoginSetting({ control, localizer }: { control: StartAtLogin; localizer: Localizer }) {
  const t = localizer.translate;
  const [enabled, setEnabled] = useState<boolean | null>(null);
  const [failed, setFailed] = useState(false);

  useEffect(() => {
    let live = true;
    control.read().then(
      (on) => live && setEnabled(on),
      () => live && setEnabled(false),
    );
    return () => {
      live = false;
    };
  }, [control]);

  const change = (on: boolean) => {
    setFailed(false);
    control.write(on).then(
      (now) => {
        setEnabled(now);
        setFailed(now !== on);
      },
      () => {
        setFailed(true);
        control.read().then(setEnabled, () => setEnabled(false));
      },
    );
  };

  return (
    <>
      <label class="setting setting-toggle">
        <span>{t('settings.startAtLogin')}</span>
        <input
          type="checkbox"
          role="switch"
          class="switch"
          checked={enabled === true}
          disabled={enabled === null}
          aria-describedby={failed ? 'setting-startAtLogin-failed' : undefined}
          onChange={(event) => change((event.currentTarget as HTMLInputElement).checked)}
        />
      </label>
      {failed && (
        <p id="setting-startAtLogin-failed" class="setting-note setting-error" role="alert">
          {t('settings.startAtLoginFailed')}
        </p>
      )}
    </>
  );
}

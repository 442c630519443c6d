import { useEffect, useState } from 'preact/hooks';
import type { Localizer } from '../locales/localizer';
import { SwitchSetting } from './switch-setting';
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
    <SwitchSetting
      label={t('settings.startAtLogin')}
      checked={enabled === true}
      disabled={enabled === null}
      onChange={change}
      note={failed ? { id: 'setting-startAtLogin-failed', text: t('settings.startAtLoginFailed'), error: true } : undefined}
    />
  );
}

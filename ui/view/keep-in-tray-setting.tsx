import type { Localizer } from '../locales/localizer';
import { SwitchSetting } from './switch-setting';

export interface KeepInTray {
  /** Whether a tray holds the icon; null until the host has said. */
  readonly available: boolean | null;
  readonly onChange: (on: boolean) => void;
}

/**
 * "Keep running in the tray when the window is closed". Without a tray there would be no way
 * back to a hidden window, so the switch is off and disabled there, with the reason underneath;
 * the stored choice stays for a desktop that has one.
 */
export function KeepInTraySetting({ on, tray, localizer }: { on: boolean; tray: KeepInTray; localizer: Localizer }) {
  const t = localizer.translate;
  return (
    <SwitchSetting
      label={t('settings.keepInTray')}
      checked={on && tray.available === true}
      disabled={tray.available !== true}
      onChange={tray.onChange}
      note={tray.available === false ? { id: 'setting-keepInTray-missing', text: t('settings.keepInTrayMissing') } : undefined}
    />
  );
}

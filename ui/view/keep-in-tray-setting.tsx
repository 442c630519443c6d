import type { Localizer } from '../locales/localizer';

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
  const missing = tray.available === false;
  return (
    <div class="setting-with-note">
      <label class="setting setting-toggle">
        <span>{t('settings.keepInTray')}</span>
        <input
          type="checkbox"
          role="switch"
          class="switch"
          checked={on && tray.available === true}
          disabled={tray.available !== true}
          aria-describedby={missing ? 'setting-keepInTray-missing' : undefined}
          onChange={(event) => tray.onChange((event.currentTarget as HTMLInputElement).checked)}
        />
      </label>
      {missing && (
        <p id="setting-keepInTray-missing" class="setting-note">
          {t('settings.keepInTrayMissing')}
        </p>
      )}
    </div>
  );
}

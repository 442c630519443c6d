import type { Localizer } from '../locales/localizer';

/** The switch for holding breaks while the user is busy; only the desktop host can tell that. */
export function HoldBreaksSetting({
  on,
  onChange,
  localizer,
}: {
  on: boolean;
  onChange: (on: boolean) => void;
  localizer: Localizer;
}) {
  const t = localizer.translate;
  return (
    <div class="setting-with-note">
      <label class="setting setting-toggle">
        <span>{t('settings.holdBreaks')}</span>
        <input
          type="checkbox"
          role="switch"
          class="switch"
          checked={on}
          aria-describedby="setting-holdBreaks-hint"
          onChange={(event) => onChange((event.currentTarget as HTMLInputElement).checked)}
        />
      </label>
      <p id="setting-holdBreaks-hint" class="setting-note">
        {t('settings.holdBreaksHint')}
      </p>
    </div>
  );
}

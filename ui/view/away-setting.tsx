import { awayThresholdMs } from '../cycle/away-rule';
import type { Localizer } from '../locales/localizer';

/**
 * "Count time away as a break", with the threshold spelled out: the user should know that a
 * short coffee does not count and that the break's own length does.
 */
export function AwaySetting({
  on,
  exerciseMinutes,
  onChange,
  localizer,
}: {
  on: boolean;
  exerciseMinutes: number;
  onChange: (on: boolean) => void;
  localizer: Localizer;
}) {
  const t = localizer.translate;
  const minutes = awayThresholdMs(exerciseMinutes) / 60000;
  return (
    <div class="setting-away setting-with-note">
      <label class="setting setting-toggle">
        <span>{t('settings.awayAsBreak')}</span>
        <input
          type="checkbox"
          role="switch"
          class="switch"
          checked={on}
          aria-describedby="setting-awayAsBreak-hint"
          onChange={(event) => onChange((event.currentTarget as HTMLInputElement).checked)}
        />
      </label>
      <p id="setting-awayAsBreak-hint" class="setting-note">
        {t('settings.awayAsBreakHint', { count: minutes })}
      </p>
    </div>
  );
}

import { awayThresholdMs, IDLE_AWAY_MS } from '../cycle/away-rule';
import type { Localizer } from '../locales/localizer';
import { SwitchSetting } from './switch-setting';

/**
 * "Count time away as a break", with the threshold spelled out: the user should know that a
 * short coffee does not count and that the break's own length does, and that reading without
 * touching anything counts only after the host's idle delay (or the break's length, if longer).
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
  const threshold = awayThresholdMs(exerciseMinutes);
  const minutes = threshold / 60000;
  const idle = Math.max(threshold, IDLE_AWAY_MS) / 60000;
  return (
    <SwitchSetting
      className="setting-away"
      label={t('settings.awayAsBreak')}
      checked={on}
      onChange={onChange}
      note={{ id: 'setting-awayAsBreak-hint', text: t('settings.awayAsBreakHint', { count: minutes, idle }) }}
    />
  );
}

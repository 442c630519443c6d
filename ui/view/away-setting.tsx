import { awayThresholdMs } from '../cycle/away-rule';
import type { Localizer } from '../locales/localizer';
import { SwitchSetting } from './switch-setting';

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
    <SwitchSetting
      className="setting-away"
      label={t('settings.awayAsBreak')}
      checked={on}
      onChange={onChange}
      note={{ id: 'setting-awayAsBreak-hint', text: t('settings.awayAsBreakHint', { count: minutes }) }}
    />
  );
}

import type { Localizer } from '../locales/localizer';
import { SwitchSetting } from './switch-setting';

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
    <SwitchSetting
      label={t('settings.holdBreaks')}
      checked={on}
      onChange={onChange}
      note={{ id: 'setting-holdBreaks-hint', text: t('settings.holdBreaksHint') }}
    />
  );
}

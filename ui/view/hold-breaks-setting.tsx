import { BUSY_REASONS, type BusyReason } from '../cycle/break-hold';
import type { Localizer } from '../locales/localizer';
import { SwitchSetting } from './switch-setting';

/**
 * The switch for holding breaks while the user is busy; only the desktop host can tell that.
 * `seen`: the reasons this desktop lets the host see, when it said; the note then promises no
 * more than those.
 */
export function HoldBreaksSetting({
  on,
  onChange,
  localizer,
  seen = null,
}: {
  on: boolean;
  onChange: (on: boolean) => void;
  localizer: Localizer;
  seen?: readonly BusyReason[] | null;
}) {
  const t = localizer.translate;
  let note = t('settings.holdBreaksHint');
  if (seen && seen.length === 0) {
    note = t('settings.holdBreaksSeenNone');
  } else if (seen && BUSY_REASONS.some((reason) => !seen.includes(reason))) {
    const names = seen.map((reason) => t(`settings.holdBreaksReason.${reason}`));
    note = t('settings.holdBreaksSeen', { seen: names.join(t('settings.holdBreaksAnd')) });
  }
  return (
    <SwitchSetting
      label={t('settings.holdBreaks')}
      checked={on}
      onChange={onChange}
      note={{ id: 'setting-holdBreaks-hint', text: note }}
    />
  );
}

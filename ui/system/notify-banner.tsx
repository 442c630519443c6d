import type { Localizer, TextRequest } from '../locales/localizer';
import { isNativeHost, platformOs, type PlatformOs } from './host-kind';
import {
  notificationSettingsLink,
  openSettingsLink,
  type PermissionState,
  type SettingsLink,
} from './notification-center';
import './notify-banner.css';
import { BannerIcon } from './banner-icon';

type ShownState = Exclude<PermissionState, 'granted'>;

/** The message for a state the banner shows: the program's own wording in a native host, the browser's otherwise. */
export function bannerMessage(state: ShownState, nativeHost: boolean, os: PlatformOs): TextRequest {
  return nativeHost ? [`notify.app.${state}_${os}`, `notify.app.${state}`] : `notify.${state}`;
}

export interface NotifyBannerProps {
  readonly state: PermissionState;
  readonly onEnable: () => void;
  readonly localizer: Localizer;
  readonly nativeHost?: boolean;
  readonly os?: PlatformOs;
  readonly settingsLink?: SettingsLink | null;
  readonly onOpenSettings?: (url: string) => void;
}

/** Tells the user that break notifications will not reach them, and offers the way to turn them on. */
export function NotifyBanner({
  state,
  onEnable,
  localizer,
  nativeHost = isNativeHost,
  os = platformOs,
  settingsLink = notificationSettingsLink(),
  onOpenSettings = (url) => void openSettingsLink(url).catch(() => {}),
}: NotifyBannerProps) {
  if (state === 'granted') return null;
  const link = nativeHost && state === 'denied' ? settingsLink : null;
  return (
    <div class="notify-banner" role="status">
      <BannerIcon d="M6 9a6 6 0 0 1 12 0c0 5 2 7 2 7H4s2-2 2-7ZM10 20a2 2 0 0 0 4 0M3 3l18 18" />
      <p>{localizer.translate(bannerMessage(state, nativeHost, os))}</p>
      {state === 'default' && (
        <button type="button" class="btn btn-primary btn-small" onClick={onEnable}>
          {localizer.translate('notify.enable')}
        </button>
      )}
      {link && (
        <button type="button" class="btn btn-primary btn-small" onClick={() => onOpenSettings(link.url)}>
          {localizer.translate(`notify.openSettings_${link.os}`)}
        </button>
      )}
    </div>
  );
}

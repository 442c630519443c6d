/**
 * The UI's single door to system notifications: the permission, kept fresh; the break notification,
 * shown and withdrawn; where the system's notification settings are. On the desktop everything goes
 * through the host, whose code is loaded only there; a plain browser uses the page's notifications.
 */
import { hostKind, platformOs, type HostKind, type PlatformOs } from './host-kind';
import { loadModule as defaultLoadModule, type ModuleLoader } from './module-loader';
import type { HostPermission, PermissionCommand } from './notification-commands';

export type PermissionState = 'granted' | 'denied' | 'default' | 'unsupported';

/** The systems whose notification settings have an address the program can open. */
export type SettingsOs = Extract<PlatformOs, 'windows' | 'macos'>;

export interface SettingsLink {
  readonly os: SettingsOs;
  readonly url: string;
}

const SETTINGS_URLS: Readonly<Record<SettingsOs, string>> = {
  windows: 'ms-settings:notifications',
  macos: 'x-apple.systempreferences:com.apple.Notifications-Settings.extension',
};

export const PAGE_NOTIFICATION_TAG = 'limberly';
export const PAGE_NOTIFICATION_ICON = '/icon-192.png';

/** What the center needs of the page's notification constructor. */
export interface PageNotificationLike {
  onclick: ((event: Event) => void) | null;
  close(): void;
}
export interface PageNotificationClass {
  new (title: string, options?: NotificationOptions): PageNotificationLike;
  readonly permission: NotificationPermission;
  requestPermission(): Promise<NotificationPermission>;
}

interface PermissionStatusLike {
  addEventListener(type: 'change', listener: () => void): void;
  removeEventListener(type: 'change', listener: () => void): void;
}

/** The page services the center reads, looked up at each use. In the program this is the window. */
export interface NotificationPage {
  Notification?: PageNotificationClass;
  isSecureContext?: boolean;
  navigator?: { permissions?: { query(descriptor: { name: 'notifications' }): Promise<PermissionStatusLike> } };
  location?: { href: string };
  focus?(): void;
  addEventListener?(type: 'focus', listener: () => void): void;
  removeEventListener?(type: 'focus', listener: () => void): void;
}

export interface NotificationCenterOptions {
  readonly hostKind: HostKind;
  readonly platformOs: PlatformOs;
  readonly page: NotificationPage;
  readonly loadModule?: ModuleLoader;
}

export type PermissionListener = (state: PermissionState) => void;

export interface NotificationCenter {
  permissionState(): PermissionState;
  subscribePermission(listener: PermissionListener): () => void;
  requestPermission(): Promise<PermissionState>;
  /** `action`: the label of a button that brings the window up, where the desktop draws one. */
  showNotification(title: string, body: string, requireInteraction?: boolean, action?: string): void;
  closeNotification(): void;
  notificationSettingsLink(): SettingsLink | null;
  openSettingsLink(url: string): Promise<void>;
}

const ignore = () => {};

export function createNotificationCenter(options: NotificationCenterOptions): NotificationCenter {
  const { page } = options;
  const load = options.loadModule ?? defaultLoadModule;
  const desktop = options.hostKind === 'desktop';
  // What the host said last; until it answers, a break notification is attempted.
  let hostState: HostPermission = 'granted';
  let current: PageNotificationLike | null = null;

  const commands = () => load(() => import('./notification-commands'));

  async function askHost(command: PermissionCommand): Promise<PermissionState> {
    const state = await (await commands()).readHostPermission(command);
    hostState = state;
    return state;
  }

  function pageState(): PermissionState {
    const Page = page.Notification;
    if (typeof Page !== 'function' || page.isSecureContext === false) return 'unsupported';
    const permission = Page.permission;
    return permission === 'granted' || permission === 'denied' ? permission : 'default';
  }

  function permissionState(): PermissionState {
    return desktop ? hostState : pageState();
  }

  function subscribePermission(listener: PermissionListener): () => void {
    if (desktop) {
      const ask = () => {
        askHost('notification_permission').then(listener, ignore);
      };
      ask();
      page.addEventListener?.('focus', ask);
      return () => page.removeEventListener?.('focus', ask);
    }
    const tell = () => listener(pageState());
    page.addEventListener?.('focus', tell);
    let status: PermissionStatusLike | undefined;
    let active = true;
    if (pageState() !== 'unsupported') {
      page.navigator?.permissions
        ?.query({ name: 'notifications' })
        .then((found) => {
          if (!active) return;
          status = found;
          found.addEventListener('change', tell);
        })
        .catch(ignore); // browsers without the query still get the focus re-read
    }
    return () => {
      active = false;
      page.removeEventListener?.('focus', tell);
      status?.removeEventListener('change', tell);
    };
  }

  async function requestPermission(): Promise<PermissionState> {
    if (desktop) return askHost('request_notification_permission');
    if (pageState() === 'default') {
      try {
        await page.Notification!.requestPermission();
      } catch {
        // The state read below says what came of it.
      }
    }
    return pageState();
  }

  function closePageNotification(): void {
    const shown = current;
    current = null;
    try {
      shown?.close();
    } catch {
      // It may be gone already.
    }
  }

  function showNotification(title: string, body: string, requireInteraction = true, action?: string): void {
    if (permissionState() !== 'granted') return;
    if (desktop) {
      void showOnDesktop(title, body, requireInteraction, action).catch(ignore);
      return;
    }
    closeNotification();
    try {
      const shown = new page.Notification!(title, {
        body,
        tag: PAGE_NOTIFICATION_TAG,
        requireInteraction,
        icon: PAGE_NOTIFICATION_ICON,
      });
      shown.onclick = (event) => {
        event.preventDefault();
        page.focus?.();
        shown.close();
      };
      current = shown;
    } catch {
      // Some browsers refuse page notifications outright; the sound and the title still announce the break.
    }
  }

  async function showOnDesktop(title: string, body: string, persistent: boolean, action?: string): Promise<void> {
    const shown = await (await commands()).showHostNotification(title, body, persistent, action);
    if (shown) return;
    const { PluginNotification } = await load(() => import('./notification-fallback'));
    new PluginNotification(title, { title, body });
  }

  function closeNotification(): void {
    if (desktop) {
      commands()
        .then((loaded) => loaded.closeHostNotification())
        .catch(ignore);
    }
    closePageNotification();
  }

  function notificationSettingsLink(): SettingsLink | null {
    const os = options.platformOs;
    return os === 'windows' || os === 'macos' ? { os, url: SETTINGS_URLS[os] } : null;
  }

  async function openSettingsLink(url: string): Promise<void> {
    if (desktop) {
      const { openUrl } = await load(() => import('./opener'));
      await openUrl(url);
      return;
    }
    if (page.location) page.location.href = url;
  }

  return {
    permissionState,
    subscribePermission,
    requestPermission,
    showNotification,
    closeNotification,
    notificationSettingsLink,
    openSettingsLink,
  };
}

/** The program's notification center, for the host this page runs in. */
export const notificationCenter: NotificationCenter = createNotificationCenter({
  hostKind,
  platformOs,
  page: globalThis as NotificationPage,
});

export const {
  permissionState,
  subscribePermission,
  requestPermission,
  showNotification,
  closeNotification,
  notificationSettingsLink,
  openSettingsLink,
} = notificationCenter;

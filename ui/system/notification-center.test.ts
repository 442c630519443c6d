import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { BRIDGE_GLOBAL, type BridgeGlobal } from './bridge-global';
import {
  createNotificationCenter,
  type NotificationPage,
  type PageNotificationClass,
  type PageNotificationLike,
} from './notification-center';
import type { PlatformOs } from './host-kind';

/** Lets loaded modules and host answers run; there is no time to wait for. */
const settle = async () => {
  for (let i = 0; i < 3; i++) await new Promise((resolve) => setImmediate(resolve));
};

type Handler = (args: Record<string, unknown> | undefined) => unknown;

function installHost(handlers: Record<string, Handler>) {
  const calls: [string, Record<string, unknown> | undefined][] = [];
  const fake: BridgeGlobal = {
    invoke: async (cmd, args) => {
      calls.push([cmd, args]);
      const handler = handlers[cmd];
      if (!handler) throw new Error(`unknown command: ${cmd}`);
      return handler(args);
    },
    transformCallback: () => 1,
    unregisterCallback: () => {},
  };
  (globalThis as Record<string, unknown>)[BRIDGE_GLOBAL] = fake;
  return calls;
}

function desktopCenter(os: PlatformOs = 'windows') {
  const page = new EventTarget() as EventTarget & NotificationPage;
  return { page, center: createNotificationCenter({ hostKind: 'desktop', platformOs: os, page }) };
}

beforeAll(async () => {
  // Loaded once up front, as the first use in the program would.
  await Promise.all([import('./notification-commands'), import('./notification-fallback'), import('./opener')]);
});

afterEach(() => {
  delete (globalThis as Record<string, unknown>)[BRIDGE_GLOBAL];
});

describe('desktop notifications', () => {
  it.each([
    { answer: true, sent: ['show_notification'] },
    { answer: false, sent: ['show_notification', 'plugin:notification|notify'] },
    { answer: new Error('show_notification: missing argument'), sent: ['show_notification'] },
  ])('a show answered $answer sends $sent', async ({ answer, sent }) => {
    const calls = installHost({
      show_notification: () => {
        if (answer instanceof Error) throw answer;
        return answer;
      },
      'plugin:notification|notify': () => null,
    });
    const { center } = desktopCenter();
    center.showNotification('Time to move!', 'Next: Squats', true, 'Show');
    await settle();
    expect(calls.map(([cmd]) => cmd)).toEqual(sent);
    expect(calls[0]![1]).toEqual({ title: 'Time to move!', body: 'Next: Squats', persistent: true, action: 'Show' });
    if (sent.length > 1) {
      expect(calls[1]![1]).toEqual({ options: { title: 'Time to move!', body: 'Next: Squats' } });
    }
  });

  it('keeps the last permission the host reported, sends nothing while denied, and asks again on focus', async () => {
    let system: string = 'denied';
    const calls = installHost({
      notification_permission: () => system,
      request_notification_permission: () => system,
      show_notification: () => true,
    });
    const { page, center } = desktopCenter();
    expect(center.permissionState()).toBe('granted'); // before any answer a break notification is attempted

    const heard: string[] = [];
    const unsubscribe = center.subscribePermission((state) => heard.push(state));
    await settle();
    expect([heard, center.permissionState()]).toEqual([['denied'], 'denied']);

    center.showNotification('Time to move!', 'Next: Squats');
    await settle();
    expect(calls.map(([cmd]) => cmd)).toEqual(['notification_permission']);

    system = 'granted'; // the user turns notifications on in the system settings and comes back
    page.dispatchEvent(new Event('focus'));
    await settle();
    expect([heard, center.permissionState()]).toEqual([['denied', 'granted'], 'granted']);

    unsubscribe();
    page.dispatchEvent(new Event('focus'));
    await settle();
    expect(heard).toEqual(['denied', 'granted']);
    await expect(center.requestPermission()).resolves.toBe('granted');
  });

  it('leaves the state alone when an ask fails or answers nonsense', async () => {
    let answer: () => unknown = () => 'denied';
    installHost({ notification_permission: () => answer(), request_notification_permission: () => answer() });
    const { center, page } = desktopCenter();
    const heard: string[] = [];
    center.subscribePermission((state) => heard.push(state));
    await settle();
    answer = () => {
      throw new Error('no answer');
    };
    page.dispatchEvent(new Event('focus'));
    await settle();
    await expect(center.requestPermission()).rejects.toThrow('no answer');
    answer = () => 'default';
    await expect(center.requestPermission()).rejects.toThrow(/unexpected answer "default"/);
    expect([heard, center.permissionState()]).toEqual([['denied'], 'denied']);
  });

  it('withdraws through the host and opens settings links through the opener', async () => {
    const calls = installHost({ close_notification: () => null, 'plugin:opener|open_url': () => null });
    const { center } = desktopCenter('windows');
    center.closeNotification();
    const link = center.notificationSettingsLink();
    expect(link).toEqual({ os: 'windows', url: 'ms-settings:notifications' });
    await center.openSettingsLink(link!.url);
    await settle();
    expect(calls).toEqual([
      ['close_notification', {}],
      ['plugin:opener|open_url', { url: 'ms-settings:notifications' }],
    ]);
  });
});

describe('settings link', () => {
  it.each<[PlatformOs, string | null]>([
    ['windows', 'ms-settings:notifications'],
    ['macos', 'x-apple.systempreferences:com.apple.Notifications-Settings.extension'],
    ['linux', null],
    ['ios', null],
    ['android', null],
    ['other', null],
  ])('%s → %s, the same in a plain browser', (os, url) => {
    for (const hostKind of ['desktop', 'web'] as const) {
      const center = createNotificationCenter({ hostKind, platformOs: os, page: {} });
      expect(center.notificationSettingsLink()).toEqual(url === null ? null : { os, url });
    }
  });
});

describe('plain-browser notifications', () => {
  function fakeNotifications(permission: NotificationPermission, decision: NotificationPermission = permission) {
    const shown: { title: string; options?: NotificationOptions; closed: boolean; node: PageNotificationLike }[] = [];
    class FakeNotification implements PageNotificationLike {
      static permission = permission;
      static requestPermission = vi.fn(async () => (FakeNotification.permission = decision));
      onclick: ((event: Event) => void) | null = null;
      private readonly record: (typeof shown)[number];
      constructor(title: string, options?: NotificationOptions) {
        this.record = { title, options, closed: false, node: this };
        shown.push(this.record);
      }
      close() {
        this.record.closed = true;
      }
    }
    return { Notification: FakeNotification as PageNotificationClass & typeof FakeNotification, shown };
  }

  it.each([
    { name: 'no notification support', page: {}, state: 'unsupported' },
    { name: 'an insecure page', page: { isSecureContext: false, Notification: fakeNotifications('granted').Notification }, state: 'unsupported' },
    { name: 'a secure page', page: { isSecureContext: true, Notification: fakeNotifications('denied').Notification }, state: 'denied' },
  ])('reads $state on $name and shows nothing unless granted', ({ page, state }) => {
    const center = createNotificationCenter({ hostKind: 'web', platformOs: 'windows', page });
    expect(center.permissionState()).toBe(state);
    expect(() => center.showNotification('t', 'b')).not.toThrow();
  });

  it('asks only while undecided, then shows one notification at a time that a click focuses and closes', async () => {
    const { Notification, shown } = fakeNotifications('default', 'granted');
    const page: NotificationPage = { isSecureContext: true, Notification, focus: vi.fn() };
    const center = createNotificationCenter({ hostKind: 'web', platformOs: 'windows', page });
    await expect(center.requestPermission()).resolves.toBe('granted');
    await expect(center.requestPermission()).resolves.toBe('granted');
    expect(Notification.requestPermission).toHaveBeenCalledTimes(1);

    center.showNotification('Time to move!', 'Next: Squats');
    center.showNotification('Notifications work', 'This is how', false);
    expect(shown.map(({ title, options, closed }) => [title, options, closed])).toEqual([
      ['Time to move!', { body: 'Next: Squats', tag: 'limberly', requireInteraction: true, icon: '/icon-192.png' }, true],
      ['Notifications work', { body: 'This is how', tag: 'limberly', requireInteraction: false, icon: '/icon-192.png' }, false],
    ]);
    const click = new Event('click', { cancelable: true });
    shown[1]!.node.onclick?.(click);
    expect([click.defaultPrevented, shown[1]!.closed]).toEqual([true, true]);
    expect(page.focus).toHaveBeenCalledTimes(1);
  });
});

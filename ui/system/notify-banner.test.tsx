// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { en } from '../locales/en';
import { setUpLocalizer } from '../locales/localizer-setup';
import type { PlatformOs } from './host-kind';
import { NotifyBanner } from './notify-banner';
import type { PermissionState, SettingsLink } from './notification-center';

const localizer = setUpLocalizer({ store: null, navigator: { languages: ['en'] }, exerciseTexts: () => ({}) });
const t = en.notify;
const LINKS: Partial<Record<PlatformOs, SettingsLink>> = {
  windows: { os: 'windows', url: 'ms-settings:notifications' },
  macos: { os: 'macos', url: 'x-apple.systempreferences:com.apple.Notifications-Settings.extension' },
};

afterEach(cleanup);

describe('NotifyBanner', () => {
  it.each<[string, PermissionState, PlatformOs, string | null, string[]]>([
    // host,   state,        os,        message,                 buttons
    ['native', 'granted', 'windows', null, []],
    ['native', 'denied', 'windows', t.app.denied_windows, [t.openSettings_windows]],
    ['native', 'denied', 'macos', t.app.denied_macos, [t.openSettings_macos]],
    ['native', 'denied', 'linux', t.app.denied, []],
    ['native', 'denied', 'other', t.app.denied, []],
    ['native', 'default', 'windows', t.app.default, [t.enable]],
    ['native', 'unsupported', 'linux', t.app.unsupported, []],
    ['web', 'granted', 'linux', null, []],
    ['web', 'default', 'macos', t.default, [t.enable]],
    ['web', 'denied', 'windows', t.denied, []],
    ['web', 'unsupported', 'windows', t.unsupported, []],
  ])('%s host, %s on %s', (host, state, os, message, buttons) => {
    const { container } = render(
      <NotifyBanner
        state={state}
        onEnable={() => {}}
        localizer={localizer}
        nativeHost={host === 'native'}
        os={os}
        settingsLink={LINKS[os] ?? null}
        onOpenSettings={() => {}}
      />,
    );
    if (message === null) {
      expect(container.innerHTML).toBe('');
      return;
    }
    const banner = screen.getByRole('status');
    expect(banner.className).toBe('notify-banner');
    expect(banner.querySelector('p')?.textContent).toBe(message);
    expect(screen.queryAllByRole('button').map((b) => [b.textContent, b.className])).toEqual(
      buttons.map((text) => [text, 'btn btn-primary btn-small']),
    );
  });

  it('draws the crossed-out bell hidden from assistive technology, and its buttons act', () => {
    const onEnable = vi.fn();
    const onOpenSettings = vi.fn();
    const props = { localizer, nativeHost: true, os: 'windows' as const, settingsLink: LINKS.windows, onOpenSettings, onEnable };
    const { rerender } = render(<NotifyBanner state="default" {...props} />);
    const icon = screen.getByRole('status').querySelector('svg')!;
    expect(icon.getAttribute('aria-hidden')).toBe('true');
    expect([icon.getAttribute('width'), icon.getAttribute('height'), icon.getAttribute('viewBox')]).toEqual(['22', '22', '0 0 24 24']);
    expect(icon.querySelector('path')?.getAttribute('d')).toBe('M6 9a6 6 0 0 1 12 0c0 5 2 7 2 7H4s2-2 2-7ZM10 20a2 2 0 0 0 4 0M3 3l18 18');
    fireEvent.click(screen.getByRole('button', { name: t.enable }));
    expect(onEnable).toHaveBeenCalledTimes(1);

    rerender(<NotifyBanner state="denied" {...props} />);
    fireEvent.click(screen.getByRole('button', { name: t.openSettings_windows }));
    expect(onOpenSettings).toHaveBeenCalledWith('ms-settings:notifications');
  });
});

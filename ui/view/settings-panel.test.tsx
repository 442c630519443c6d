// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/preact';
import { useState } from 'preact/hooks';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { DEFAULT_SETTINGS, withSetting, type MinuteField, type Settings } from '../core/settings';
import { en } from '../locales/en';
import { setUpLocalizer } from '../locales/localizer-setup';
import type { HostKind, PlatformOs } from '../system/host-kind';
import type { SettingsLink } from '../system/notification-center';
import { SettingsPanel, type SettingsPanelProps } from './settings-panel';

const localizer = setUpLocalizer({ store: null, navigator: { languages: ['en'] }, exerciseTexts: () => ({}) });
const WINDOWS_LINK: SettingsLink = { os: 'windows', url: 'ms-settings:notifications' };

afterEach(cleanup);

type Extra = Partial<Omit<SettingsPanelProps, 'settings' | 'localizer'>>;

/** The panel with a stand-in for the main screen: every change lands in the settings it draws. */
function setup(start: Partial<Settings> = {}, extra: Extra = {}) {
  const changes: string[] = [];
  const sounds = { unlockAudio: vi.fn(), playSignal: vi.fn(), stopSignal: vi.fn() };
  function Host() {
    const [settings, setSettings] = useState<Settings>({ ...DEFAULT_SETTINGS, ...start });
    const set = <K extends keyof Settings>(field: K, value: Settings[K]) => {
      changes.push(`${field} ${value}`);
      setSettings((before) => withSetting(before, field, value));
    };
    return (
      <SettingsPanel
        settings={settings}
        localizer={localizer}
        onChange={(field: MinuteField, value) => set(field, value)}
        onFigure={(figure) => set('figure', figure)}
        onAutoWork={(on) => set('autoWork', on)}
        onHoldBreaks={(on) => set('holdBreaks', on)}
        onSignalRepeat={(times) => set('signalRepeat', times)}
        sounds={sounds}
        hostKind="web"
        os="linux"
        settingsLink={null}
        finePointer={() => false}
        {...extra}
      />
    );
  }
  const view = render(<Host />);
  const gear = screen.getByRole('button', { name: 'Settings' });
  const openPanel = () => {
    fireEvent.click(gear);
    return screen.getByRole('dialog', { name: 'Settings' });
  };
  return { ...view, gear, openPanel, changes, sounds };
}

describe('SettingsPanel summary and opening', () => {
  it('shows both times and toggles the panel with the gear', () => {
    const panel = setup({ workMinutes: 45, exerciseMinutes: 3 });
    const summary = panel.container.querySelector('.timer-settings-summary')!;
    expect(Array.from(summary.children).map((row) => row.textContent)).toEqual(['Break every:45 min', 'Exercise time:3 min']);
    expect(panel.gear.getAttribute('aria-expanded')).toBe('false');
    panel.openPanel();
    expect(panel.gear.getAttribute('aria-expanded')).toBe('true');
    expect(panel.gear.classList.contains('active')).toBe(true);
    fireEvent.click(panel.gear);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it.each([
    [true, 'setting-workMinutes'],
    [false, undefined],
  ])('with a fine pointer %s, opening focuses %s', (fine, focused) => {
    const panel = setup({}, { finePointer: () => fine });
    const dialog = panel.openPanel();
    expect(dialog.contains(document.activeElement) ? document.activeElement?.id : undefined).toBe(focused);
  });

  it.each([
    ['Escape anywhere', () => fireEvent.keyDown(document.body, { key: 'Escape' }), true],
    ['Done', () => fireEvent.click(screen.getByRole('button', { name: 'Done' })), true],
    ['a press outside', () => fireEvent.pointerDown(document.body), false],
  ])('%s closes the panel', (_name, act, refocused) => {
    const panel = setup({}, { finePointer: () => true });
    const dialog = panel.openPanel();
    fireEvent.pointerDown(within(dialog).getAllByRole('radio')[0]!);
    expect(screen.queryByRole('dialog')).not.toBeNull();
    act();
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement === panel.gear).toBe(refocused);
  });
});

describe('MinuteStepper', () => {
  type Op = string | { type: string };
  const field = (name: MinuteField) => screen.getByRole('textbox', { name: en.settings[name] }) as HTMLInputElement;
  const buttons = (name: MinuteField) => within(field(name).closest('.stepper') as HTMLElement).getAllByRole('button');

  function run(name: MinuteField, ops: Op[]) {
    const input = field(name);
    const [minus, plus] = buttons(name);
    for (const op of ops) {
      if (typeof op !== 'string') fireEvent.input(input, { target: { value: op.type } });
      else if (op === 'blur') fireEvent.blur(input);
      else if (op === '+') fireEvent.click(plus!);
      else if (op === '−') fireEvent.click(minus!);
      else expect(fireEvent.keyDown(input, { key: op })).toBe(op === 'Enter');
    }
  }
  const typed = (...texts: string[]) => texts.map((type) => ({ type }));

  it.each<[string, MinuteField, number, Op[], string[], string]>([
    ['typing 120 applies 1, 12, 120', 'workMinutes', 30, [...typed('1', '12', '120'), 'blur'], ['1', '12', '120'], '120'],
    ['999 applies its valid prefixes and commits 240', 'workMinutes', 30, [...typed('9', '99', '999'), 'blur'], ['9', '99', '240'], '240'],
    ['letters are dropped, a fourth digit cut', 'workMinutes', 30, typed('1a', '1a2', '1a23x4'), ['1', '12', '123'], '123'],
    ['out of range waits for Enter', 'exerciseMinutes', 2, [...typed('7', '70'), 'Enter'], ['7', '60'], '60'],
    ['empty falls back to the value', 'workMinutes', 30, [...typed(''), 'blur'], [], '30'],
    ['0 falls back to the value', 'workMinutes', 30, [...typed('0'), 'Enter'], [], '30'],
    ['Arrow Up steps by 1', 'workMinutes', 30, ['ArrowUp'], ['31'], '31'],
    ['Arrow Down steps by 1 from the typed number', 'workMinutes', 30, [...typed('4'), 'ArrowDown'], ['4', '3'], '3'],
    ['Arrow Down stops at the minimum', 'workMinutes', 1, ['ArrowDown'], [], '1'],
    ['plus from 30', 'workMinutes', 30, ['+'], ['35'], '35'],
    ['minus from 30', 'workMinutes', 30, ['−'], ['25'], '25'],
    ['plus from 32', 'workMinutes', 32, ['+'], ['35'], '35'],
    ['minus from 32', 'workMinutes', 32, ['−'], ['30'], '30'],
    ['plus from 1', 'workMinutes', 1, ['+'], ['5'], '5'],
    ['minus from 5', 'workMinutes', 5, ['−'], ['1'], '1'],
    ['plus from 238 stops at 240', 'workMinutes', 238, ['+'], ['240'], '240'],
    ['exercise time steps by 1', 'exerciseMinutes', 2, ['+', '+', '−'], ['3', '4', '3'], '3'],
  ])('%s', (_name, name, value, ops, applied, text) => {
    const panel = setup({ [name]: value });
    panel.openPanel();
    expect(field(name).value).toBe(String(value));
    run(name, ops);
    expect(panel.changes).toEqual(applied.map((v) => `${name} ${v}`));
    expect(field(name).value).toBe(text);
  });

  it.each<[MinuteField, number, boolean, boolean]>([
    ['workMinutes', 1, true, false],
    ['workMinutes', 30, false, false],
    ['workMinutes', 240, false, true],
    ['exerciseMinutes', 60, false, true],
  ])('%s at %i: minus disabled %s, plus disabled %s', (name, value, minusOff, plusOff) => {
    setup({ [name]: value }).openPanel();
    const [minus, plus] = buttons(name) as HTMLButtonElement[];
    expect([minus!.textContent, minus!.getAttribute('aria-label'), plus!.textContent]).toEqual(['−', '−', '+']);
    expect([minus!.disabled, plus!.disabled]).toEqual([minusOff, plusOff]);
  });

  it('starts from the current value each time the panel opens', () => {
    const panel = setup();
    panel.openPanel();
    fireEvent.input(field('workMinutes'), { target: { value: '300' } });
    fireEvent.click(panel.gear);
    panel.openPanel();
    expect(field('workMinutes').value).toBe('30');
  });
});

describe('SettingsPanel choices', () => {
  it('switches the automatic return to work', () => {
    const panel = setup();
    const toggle = within(panel.openPanel()).getByRole('switch', { name: en.settings.autoWork }) as HTMLInputElement;
    expect(toggle.checked).toBe(false);
    fireEvent.click(toggle);
    expect(panel.changes).toEqual(['autoWork true']);
    expect(toggle.checked).toBe(true);
  });

  it('switches holding breaks during calls, only in the desktop host, which can tell', () => {
    const panel = setup({}, { hostKind: 'desktop', startAtLogin: null });
    const toggle = within(panel.openPanel()).getByRole('switch', { name: en.settings.holdBreaks }) as HTMLInputElement;
    expect(toggle.checked).toBe(true);
    expect(document.getElementById(toggle.getAttribute('aria-describedby')!)?.textContent).toBe(en.settings.holdBreaksHint);
    fireEvent.click(toggle);
    expect(panel.changes).toEqual(['holdBreaks false']);
    expect(toggle.checked).toBe(false);
    cleanup();
    const web = setup();
    expect(within(web.openPanel()).queryByRole('switch', { name: en.settings.holdBreaks })).toBeNull();
  });

  it.each([
    { seen: null, note: en.settings.holdBreaksHint },
    { seen: ['call', 'fullscreen', 'dnd'] as const, note: en.settings.holdBreaksHint },
    {
      seen: ['call', 'dnd'] as const,
      note: 'On this desktop Limberly can see only calls and Do Not Disturb. The reminder comes a minute after that ends, or silently after 30 minutes.',
    },
    { seen: [] as const, note: en.settings.holdBreaksSeenNone },
  ])('promises holding only for what the desktop lets it see: $seen', ({ seen, note }) => {
    const panel = setup({}, { hostKind: 'desktop', startAtLogin: null, busySeen: seen });
    const toggle = within(panel.openPanel()).getByRole('switch', { name: en.settings.holdBreaks });
    expect(document.getElementById(toggle.getAttribute('aria-describedby')!)?.textContent).toBe(note);
  });

  it('offers the sound repetitions and previews each choice until the panel closes', () => {
    const panel = setup({ signalRepeat: 2 });
    const group = within(panel.openPanel()).getByRole('radiogroup', { name: en.settings.signalRepeat });
    const radios = within(group).getAllByRole('radio');
    expect(radios.map((r) => r.textContent)).toEqual(['1×', '2×', '3×', '5×', 'Until pressed']);
    expect(radios.map((r) => r.getAttribute('aria-label'))).toEqual(['1 time', '2 times', '3 times', '5 times', null]);
    expect(radios.map((r) => r.getAttribute('aria-checked'))).toEqual(['false', 'true', 'false', 'false', 'false']);

    fireEvent.click(radios[4]!);
    fireEvent.click(radios[2]!);
    expect(panel.changes).toEqual(['signalRepeat 0', 'signalRepeat 3']);
    expect(panel.sounds.unlockAudio).toHaveBeenCalledTimes(2);
    expect(panel.sounds.playSignal.mock.calls).toEqual([
      ['break', 0],
      ['break', 3],
    ]);
    expect(radios[2]!.classList.contains('active')).toBe(true);
    expect(panel.sounds.stopSignal).not.toHaveBeenCalled();
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(panel.sounds.stopSignal).toHaveBeenCalledTimes(1);
    // Without a new preview, closing again leaves the sound alone: it may be a real break's.
    panel.openPanel();
    fireEvent.click(panel.gear);
    expect(panel.sounds.stopSignal).toHaveBeenCalledTimes(1);
  });

  it('chooses the figure', () => {
    const panel = setup();
    const group = within(panel.openPanel()).getByRole('radiogroup', { name: en.settings.figure });
    expect(within(group).getByRole('radio', { name: 'Male' }).getAttribute('aria-checked')).toBe('true');
    fireEvent.click(within(group).getByRole('radio', { name: 'Female' }));
    expect(panel.changes).toEqual(['figure f']);
  });
});

describe('SettingsPanel test notification', () => {
  it('has no test block without the test operation', () => {
    const panel = setup();
    expect(panel.openPanel().querySelector('.setting-test')).toBeNull();
  });

  it.each<[HostKind, PlatformOs, SettingsLink | null, string | null, string[]]>([
    ['desktop', 'windows', WINDOWS_LINK, en.notify.app.testDelayed_other.replace('{{count}}', '10'), [en.notify.app.testHint + ' ' + en.notify.openSettings_windows]],
    ['desktop', 'linux', null, en.notify.app.testDelayed_other.replace('{{count}}', '10'), [en.notify.app.testHint]],
    [
      'desktop',
      'macos',
      { os: 'macos', url: 'x-apple.systempreferences:x' },
      en.notify.app.testDelayed_other.replace('{{count}}', '10'),
      [en.notify.app.testHint + ' ' + en.notify.openSettings_macos, en.notify.app.persistentHint],
    ],
    ['web', 'windows', WINDOWS_LINK, null, [en.notify.testHint + ' ' + en.notify.openSettings_windows]],
    ['web', 'macos', null, null, [en.notify.testHint]],
  ])('%s host on %s', (hostKind, os, settingsLink, delayedNote, notes) => {
    const onTestNotify = vi.fn();
    const onOpenSettings = vi.fn();
    const panel = setup({}, { hostKind, os, settingsLink, onTestNotify, onOpenSettings });
    const block = panel.openPanel().querySelector<HTMLElement>('.setting-test')!;
    const texts = () => Array.from(block.querySelectorAll('.setting-note')).map((note) => note.textContent);
    expect(texts()).toEqual(notes);

    fireEvent.click(within(block).getByRole('button', { name: en.notify.test }));
    expect(onTestNotify).toHaveBeenCalledTimes(1);
    expect(texts()).toEqual(delayedNote === null ? notes : [delayedNote, ...notes]);

    // The mark lasts: the note is still there after the panel was closed and opened again.
    fireEvent.click(panel.gear);
    const again = panel.openPanel().querySelector<HTMLElement>('.setting-test')!;
    expect(again.querySelectorAll('.setting-note')).toHaveLength(texts().length);

    const link = again.querySelector('a');
    if (settingsLink) {
      expect(fireEvent.click(link!)).toBe(false);
      expect(onOpenSettings).toHaveBeenCalledWith(settingsLink.url);
    } else {
      expect(link).toBeNull();
    }
  });

  it.each([
    ['desktop', false, en.notify.app.noTone],
    ['web', false, en.notify.noTone],
    ['desktop', true, null],
  ] as const)('on the %s host with a playable tone %s, says when no tone can be played', async (hostKind, playable, alert) => {
    const sounds = { unlockAudio: vi.fn(), playSignal: vi.fn(), stopSignal: vi.fn(), canPlay: vi.fn(async () => playable) };
    const panel = setup({}, { hostKind, onTestNotify: vi.fn(), sounds, startAtLogin: null });
    const block = panel.openPanel().querySelector<HTMLElement>('.setting-test')!;
    fireEvent.click(within(block).getByRole('button', { name: en.notify.test }));
    await Promise.resolve();
    await Promise.resolve();
    expect(within(block).queryByRole('alert')?.textContent ?? null).toBe(alert);
  });
});

describe('start at login', () => {
  function control(initial: boolean, failWrites: boolean | string = false) {
    let state = initial;
    const writes: boolean[] = [];
    return {
      writes,
      read: vi.fn(async () => state),
      write: vi.fn(async (on: boolean) => {
        writes.push(on);
        if (typeof failWrites === 'string') throw new Error(failWrites);
        if (failWrites) throw new Error('set_autostart: cannot create /home/u/.config/autostart: Not a directory');
        state = on;
        return state;
      }),
    };
  }

  it('shows what the host reports and changes it, only where a host keeps the entry', async () => {
    const host = control(false);
    const panel = setup({}, { startAtLogin: host });
    const toggle = (await within(panel.openPanel()).findByRole('switch', { name: en.settings.startAtLogin })) as HTMLInputElement;
    await vi.waitFor(() => expect(toggle.disabled).toBe(false));
    expect(toggle.checked).toBe(false);
    fireEvent.click(toggle);
    await vi.waitFor(() => expect(toggle.checked).toBe(true));
    expect(host.writes).toEqual([true]);
    cleanup();

    const web = setup({}, { startAtLogin: null });
    expect(within(web.openPanel()).queryByRole('switch', { name: en.settings.startAtLogin })).toBeNull();
  });

  it('stays off with the reason shown when the autostart folder cannot be written', async () => {
    const host = control(false, true);
    const panel = setup({}, { startAtLogin: host });
    const toggle = (await within(panel.openPanel()).findByRole('switch', { name: en.settings.startAtLogin })) as HTMLInputElement;
    await vi.waitFor(() => expect(toggle.disabled).toBe(false));
    fireEvent.click(toggle);
    expect((await screen.findByRole('alert')).textContent).toBe(en.settings.startAtLoginFailed);
    await vi.waitFor(() => expect(toggle.checked).toBe(false));
    expect(toggle.getAttribute('aria-describedby')).toBe('setting-startAtLogin-failed');
  });

  it.each([
    ['set_autostart: launcher path unusable: it holds a control character: /opt/a\\x0ab/bin/limberly', en.settings.startAtLoginBadPath],
    ['set_autostart: launcher missing: /opt/limberly/bin/limberly: No such file or directory', en.settings.startAtLoginNoProgram],
    ['set_autostart: cannot write /home/u/.config/autostart/x.desktop: No space left on device', en.settings.startAtLoginFailed],
  ])('names the reason the host gave for refusing: %s', async (reason, shown) => {
    const panel = setup({}, { startAtLogin: control(false, reason) });
    const toggle = (await within(panel.openPanel()).findByRole('switch', { name: en.settings.startAtLogin })) as HTMLInputElement;
    await vi.waitFor(() => expect(toggle.disabled).toBe(false));
    fireEvent.click(toggle);
    expect((await screen.findByRole('alert')).textContent).toBe(shown);
    await vi.waitFor(() => expect(toggle.checked).toBe(false));
  });
});

describe('keep running in the tray', () => {
  it('switches the setting where a tray holds the icon, and explains why it cannot where none does', () => {
    const changes: boolean[] = [];
    const withTray = setup({ keepInTray: false }, { keepInTray: { available: true, onChange: (on) => changes.push(on) } });
    const toggle = within(withTray.openPanel()).getByRole('switch', { name: en.settings.keepInTray }) as HTMLInputElement;
    expect([toggle.checked, toggle.disabled]).toEqual([false, false]);
    fireEvent.click(toggle);
    expect(changes).toEqual([true]);
    cleanup();

    // Chosen on a desktop with a tray, started on one without: shown off, kept as chosen.
    const without = setup({ keepInTray: true }, { keepInTray: { available: false, onChange: (on) => changes.push(on) } });
    const off = within(without.openPanel()).getByRole('switch', { name: en.settings.keepInTray }) as HTMLInputElement;
    expect([off.checked, off.disabled]).toEqual([false, true]);
    expect(document.getElementById(off.getAttribute('aria-describedby')!)?.textContent).toBe(en.settings.keepInTrayMissing);
    cleanup();

    const web = setup({}, { keepInTray: null });
    expect(within(web.openPanel()).queryByRole('switch', { name: en.settings.keepInTray })).toBeNull();
  });
});

describe('SettingsPanel time away', () => {
  // Idleness counts only after five minutes without input, or the break's length if longer.
  it.each([
    [1, '2', '5'],
    [5, '5', '5'],
    [7, '7', '7'],
  ])('offers the switch in the desktop host, with the thresholds for %i min of exercise', (exerciseMinutes, shown, idle) => {
    const onAwayAsBreak = vi.fn();
    const panel = setup({ exerciseMinutes }, { hostKind: 'desktop', startAtLogin: null, onAwayAsBreak });
    const toggle = within(panel.openPanel()).getByRole('switch', { name: en.settings.awayAsBreak }) as HTMLInputElement;
    expect(toggle.checked).toBe(true);
    expect(document.getElementById(toggle.getAttribute('aria-describedby')!)?.textContent).toBe(
      en.settings.awayAsBreakHint.replace('{{count}}', shown).replace('{{idle}}', idle),
    );
    fireEvent.click(toggle);
    expect(onAwayAsBreak).toHaveBeenCalledWith(false);
  });

  it('is not offered in a plain browser, which cannot tell that the user is away', () => {
    const panel = setup({}, { hostKind: 'web', onAwayAsBreak: vi.fn() });
    expect(within(panel.openPanel()).queryByRole('switch', { name: en.settings.awayAsBreak })).toBeNull();
  });
});

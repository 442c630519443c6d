import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import {
  FIGURES,
  MINUTE_RANGES,
  SIGNAL_REPEATS,
  type Figure,
  type MinuteField,
  type Settings,
  type SignalRepeat,
} from '../core/settings';
import type { BusyReason } from '../cycle/break-hold';
import type { Localizer } from '../locales/localizer';
import { hostKind as pageHostKind, platformOs, type HostKind, type PlatformOs } from '../system/host-kind';
import { notificationSettingsLink, openSettingsLink, type SettingsLink } from '../system/notification-center';
import { soundSignals, type SoundSignals } from '../system/sound-signals';
import { hostStartAtLogin, type StartAtLogin } from '../system/start-at-login';
import { MinuteStepper } from './minute-stepper';
import { HoldBreaksSetting } from './hold-breaks-setting';
import { KeepInTraySetting, type KeepInTray } from './keep-in-tray-setting';
import { StartAtLoginSetting } from './start-at-login-setting';
import { AwaySetting } from './away-setting';
import './settings-panel.css';

/** The gap kept between the open panel and the window's bottom edge. */
const WINDOW_MARGIN = 16;
/** Below this the panel would show too little to scroll through; the page scrolls to the rest. */
const MIN_PANEL_HEIGHT = 200;

/** The desktop host holds the test notification back this long, so another window can come to the front. */
export const TEST_DELAY_SECONDS = 10;

export interface SettingsPanelProps {
  readonly settings: Settings;
  readonly onChange: (field: MinuteField, value: number) => void;
  readonly onFigure: (figure: Figure) => void;
  readonly onAutoWork: (on: boolean) => void;
  /** Holding breaks during calls; shown only in the desktop host, which can tell when the user is busy. */
  readonly onHoldBreaks?: (on: boolean) => void;
  readonly onSignalRepeat: (times: SignalRepeat) => void;
  /** Only where the host can tell that the user is away; without it there is no such switch. */
  readonly onAwayAsBreak?: ((on: boolean) => void) | undefined;
  /** Given only while notifications are allowed; without it there is no test block. */
  readonly onTestNotify?: (() => void) | undefined;
  readonly localizer: Localizer;
  readonly sounds?: Pick<SoundSignals, 'unlockAudio' | 'playSignal' | 'stopSignal'> & Partial<Pick<SoundSignals, 'canPlay'>>;
  readonly hostKind?: HostKind;
  readonly os?: PlatformOs;
  readonly settingsLink?: SettingsLink | null;
  readonly onOpenSettings?: (url: string) => void;
  /** Asked at each opening: only a mouse gets the first field focused, a touch screen would pop its keyboard. */
  readonly finePointer?: () => boolean;
  /** The desktop host's start-at-login entry; without it (a plain browser) there is no such switch. */
  readonly startAtLogin?: StartAtLogin | null;
  /** The desktop host's tray; without it there is no "keep running in the tray" switch. */
  readonly keepInTray?: KeepInTray | null;
  /** Which reasons to hold a break this desktop lets the host see, once it said. */
  readonly busySeen?: readonly BusyReason[] | null;
}

const pageFinePointer = () => {
  try {
    return globalThis.matchMedia?.('(pointer: fine)').matches ?? false;
  } catch {
    return false;
  }
};

let desktopControl: StartAtLogin | undefined;
const desktopStartAtLogin = () => (desktopControl ??= hostStartAtLogin());

function GearIcon() {
  return (
    <svg width="20" height="20" viewBox="0 0 24 24" aria-hidden="true" fill="currentColor">
      <path
        transform="translate(-1 0)"
        d="M19.4 13a7.5 7.5 0 0 0 0-2l2-1.6-2-3.4-2.4 1a7.6 7.6 0 0 0-1.7-1L15 3.5h-4l-.4 2.5a7.6 7.6 0 0 0-1.7 1l-2.4-1-2 3.4 2 1.6a7.5 7.5 0 0 0 0 2l-2 1.6 2 3.4 2.4-1a7.6 7.6 0 0 0 1.7 1l.4 2.5h4l.4-2.5a7.6 7.6 0 0 0 1.7-1l2.4 1 2-3.4-2-1.6ZM13 15.5a3.5 3.5 0 1 1 0-7 3.5 3.5 0 0 1 0 7Z"
      />
    </svg>
  );
}

/** The stage's settings: a summary of the two times, and the gear that opens the panel for all of them. */
export function SettingsPanel({
  settings,
  onChange,
  onFigure,
  onAutoWork,
  onHoldBreaks,
  onSignalRepeat,
  onAwayAsBreak,
  onTestNotify,
  localizer,
  sounds = soundSignals,
  hostKind = pageHostKind,
  os = platformOs,
  settingsLink = notificationSettingsLink(),
  onOpenSettings = (url) => void openSettingsLink(url).catch(() => {}),
  finePointer = pageFinePointer,
  startAtLogin = hostKind === 'desktop' ? desktopStartAtLogin() : null,
  keepInTray = null,
  busySeen = null,
}: SettingsPanelProps) {
  const t = localizer.translate;
  const [open, setOpen] = useState(false);
  const [testSent, setTestSent] = useState(false);
  const [silent, setSilent] = useState(false);
  const previewing = useRef(false);
  const rootRef = useRef<HTMLDivElement>(null);
  const gearRef = useRef<HTMLButtonElement>(null);
  const popoverRef = useRef<HTMLDivElement>(null);
  const minutes = t('settings.minutes');

  const stopPreview = () => {
    if (!previewing.current) return;
    previewing.current = false;
    sounds.stopSignal();
  };
  // Read by the document listeners, which are set up once per opening.
  const closeRef = useRef<(refocus: boolean) => void>(() => {});
  closeRef.current = (refocus) => {
    // Only a panel that holds the focus hands it back; a press elsewhere has put it where it wanted.
    const hadFocus = refocus && rootRef.current?.contains(document.activeElement);
    setOpen(false);
    stopPreview();
    if (hadFocus) gearRef.current?.focus();
  };

  // Focused before the next key can arrive, so typing right after the click lands in the field.
  useLayoutEffect(() => {
    if (open && finePointer()) popoverRef.current?.querySelector<HTMLInputElement>('.minutes-input')?.focus();
  }, [open]);

  // The panel hangs from the gear and grows with every setting the host offers: held to the room
  // between its top and the window's bottom, it scrolls inside itself, so that every row can be
  // reached by wheel and by Tab at any window size. Measured from the panel's offset, which its
  // opening animation's scale does not change.
  useLayoutEffect(() => {
    const root = rootRef.current;
    const popover = popoverRef.current;
    if (!open || !root || !popover) return;
    const fit = () => {
      const top = root.getBoundingClientRect().top + popover.offsetTop;
      const room = window.innerHeight - Math.max(top, 0) - WINDOW_MARGIN;
      popover.style.maxHeight = `${Math.max(room, MIN_PANEL_HEIGHT)}px`;
    };
    fit();
    window.addEventListener('resize', fit);
    window.addEventListener('scroll', fit, { passive: true });
    return () => {
      window.removeEventListener('resize', fit);
      window.removeEventListener('scroll', fit);
    };
  }, [open]);

  useEffect(() => {
    if (!open) return;
    const onPress = (event: Event) => {
      const root = rootRef.current;
      if (root && event.target instanceof Node && !root.contains(event.target)) closeRef.current(false);
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') closeRef.current(true);
    };
    document.addEventListener('pointerdown', onPress, true);
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('pointerdown', onPress, true);
      document.removeEventListener('keydown', onKey);
    };
  }, [open]);

  // A preview that repeats until stopped must not outlive the panel.
  useEffect(() => () => stopPreview(), []);

  const chooseRepeat = (times: SignalRepeat) => {
    onSignalRepeat(times);
    sounds.unlockAudio();
    // Starting a pattern cuts off the one playing, so a new choice replaces the old preview.
    sounds.playSignal('break', times);
    previewing.current = true;
  };

  const testNotify = () => {
    onTestNotify?.();
    setTestSent(true);
    // The notification is the desktop's to show; the tone is the program's, and a system without
    // an audio output for it would leave the user waiting for a tone that never comes.
    void sounds.canPlay?.().then((playable) => setSilent(!playable), () => setSilent(true));
  };

  const native = hostKind !== 'web';
  const ids = { repeat: 'setting-signalRepeat-label', figure: 'setting-figure-label' };

  return (
    <div class="timer-settings" ref={rootRef}>
      <dl class="timer-settings-summary">
        {MINUTE_RANGES.map(({ field }) => (
          <div key={field}>
            <dt>{t(`settings.${field}`)}:</dt>
            <dd>
              {settings[field]} {minutes}
            </dd>
          </div>
        ))}
      </dl>
      <button
        ref={gearRef}
        type="button"
        class={open ? 'icon-btn active' : 'icon-btn'}
        aria-label={t('settings.title')}
        aria-expanded={open}
        onClick={() => (open ? closeRef.current(false) : setOpen(true))}
      >
        <GearIcon />
      </button>
      {open && (
        <div class="settings-popover" role="dialog" aria-label={t('settings.title')} ref={popoverRef}>
          {MINUTE_RANGES.map((range) => (
            <MinuteStepper
              key={range.field}
              range={range}
              value={settings[range.field]}
              label={t(`settings.${range.field}`)}
              unit={minutes}
              onChange={(value) => onChange(range.field, value)}
            />
          ))}
          <label class="setting setting-toggle">
            <span>{t('settings.autoWork')}</span>
            <input
              type="checkbox"
              role="switch"
              class="switch"
              checked={settings.autoWork}
              onChange={(event) => onAutoWork((event.currentTarget as HTMLInputElement).checked)}
            />
          </label>
          {onAwayAsBreak && hostKind === 'desktop' && (
            <AwaySetting
              on={settings.awayAsBreak}
              exerciseMinutes={settings.exerciseMinutes}
              onChange={onAwayAsBreak}
              localizer={localizer}
            />
          )}
          {startAtLogin && <StartAtLoginSetting control={startAtLogin} localizer={localizer} />}
          {onHoldBreaks && hostKind === 'desktop' && (
            <HoldBreaksSetting
              on={settings.holdBreaks}
              onChange={onHoldBreaks}
              localizer={localizer}
              seen={busySeen}
            />
          )}
          {keepInTray && <KeepInTraySetting on={settings.keepInTray} tray={keepInTray} localizer={localizer} />}
          <div class="setting setting-stack">
            <span id={ids.repeat}>{t('settings.signalRepeat')}</span>
            <div class="segmented segmented-fill" role="radiogroup" aria-labelledby={ids.repeat}>
              {SIGNAL_REPEATS.map((times) => {
                const checked = times === settings.signalRepeat;
                return (
                  <button
                    key={times}
                    type="button"
                    role="radio"
                    aria-checked={checked}
                    class={checked ? 'active' : undefined}
                    aria-label={times === 0 ? undefined : t('settings.signalTimes', { count: times })}
                    onClick={() => chooseRepeat(times)}
                  >
                    {times === 0 ? t('settings.signalUntilPressed') : `${times}×`}
                  </button>
                );
              })}
            </div>
          </div>
          <div class="setting">
            <span id={ids.figure}>{t('settings.figure')}</span>
            <div class="segmented" role="radiogroup" aria-labelledby={ids.figure}>
              {FIGURES.map((figure) => {
                const checked = figure === settings.figure;
                return (
                  <button
                    key={figure}
                    type="button"
                    role="radio"
                    aria-checked={checked}
                    class={checked ? 'active' : undefined}
                    onClick={() => onFigure(figure)}
                  >
                    {t(`settings.figures.${figure}`)}
                  </button>
                );
              })}
            </div>
          </div>
          {onTestNotify && (
            <div class="setting setting-test">
              <button type="button" class="btn btn-soft btn-small" onClick={testNotify}>
                {t('notify.test')}
              </button>
              {hostKind === 'desktop' && testSent && (
                <p class="setting-note" role="status">
                  {t([`notify.app.testDelayed_${os}`, 'notify.app.testDelayed'], { count: TEST_DELAY_SECONDS })}
                </p>
              )}
              {silent && (
                <p class="setting-note" role="alert">
                  {t(hostKind === 'desktop' ? 'notify.app.noTone' : 'notify.noTone')}
                </p>
              )}
              <p class="setting-note">
                {t(native ? 'notify.app.testHint' : 'notify.testHint')}
                {settingsLink && (
                  <>
                    {' '}
                    <a
                      href={settingsLink.url}
                      onClick={(event) => {
                        event.preventDefault();
                        onOpenSettings(settingsLink.url);
                      }}
                    >
                      {t(`notify.openSettings_${settingsLink.os}`)}
                    </a>
                  </>
                )}
              </p>
              {hostKind === 'desktop' && os === 'macos' && <p class="setting-note">{t('notify.app.persistentHint')}</p>}
            </div>
          )}
          <button type="button" class="btn btn-primary btn-block" onClick={() => closeRef.current(true)}>
            {t('settings.close')}
          </button>
        </div>
      )}
    </div>
  );
}

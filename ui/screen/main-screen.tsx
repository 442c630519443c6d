import { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';
import { SNOOZE_MS } from '../core/break-timer';
import type { Clock, Scheduler } from '../core/clock';
import type { LocalStore } from '../core/local-store';
import type { Theme } from '../core/settings';
import { BreakCycle } from '../cycle/break-cycle';
import { copyOfSet, type CustomSet } from '../library/exercise-sets';
import { CatalogBrowser } from '../dialogs/catalog-browser';
import { ExerciseInfo } from '../dialogs/exercise-detail';
import { SetEditor } from '../dialogs/set-editor';
import { SetPicker } from '../library/set-picker';
import { builtInSetOptions, customSetOptions } from '../library/set-picker-model';
import type { UserExerciseStore } from '../library/user-exercise-store';
import { LanguageSwitch } from '../locales/language-switch';
import type { Localizer } from '../locales/localizer';
import { useLanguage } from '../locales/use-language';
import type { HostKind } from '../system/host-kind';
import type { NotificationCenter } from '../system/notification-center';
import { DataFolderBanner } from '../system/data-folder-banner';
import { NotifyBanner } from '../system/notify-banner';
import { UpdateBanner } from '../system/update-banner';
import { watchAway } from '../system/away-signal';
import { checkForUpdate, type UpdateOffer } from '../system/update-checker';
import { tellClosedToTray } from '../system/tray-sync';
import type { SoundSignals } from '../system/sound-signals';
import type { BusyReason } from '../cycle/break-hold';
import { watchBusy } from '../system/busy-watch';
import { SettingsPanel } from '../view/settings-panel';
import { ThemeSwitch } from '../view/theme-switch';
import { BlockCard, ExerciseCard } from './exercise-cards';
import { followStage, watchStageHeight } from './stage-follow';
import { RestartControl, TodayListView } from './today-list';
import { DoneToday } from './done-today';
import { HistoryView } from './history-view';
import { LiveDial } from './live-dial';
import { useCycle } from './use-cycle';
import { useTray } from './use-tray';
import './main-screen.css';

/** Everything the main screen talks to; the bootstrap hands in the page's, tests their doubles. */
export interface ScreenServices {
  store: LocalStore;
  clock: Clock;
  scheduler: Scheduler;
  localizer: Localizer;
  userExercises: UserExerciseStore;
  sounds: Pick<SoundSignals, 'playSignal' | 'stopSignal' | 'unlockAudio'> & Partial<Pick<SoundSignals, 'canPlay'>>;
  notifications: Pick<
    NotificationCenter,
    'permissionState' | 'subscribePermission' | 'requestPermission' | 'showNotification' | 'closeNotification'
  >;
  applyTheme: (theme: Theme) => void;
  hostKind: HostKind;
  /** Asks whether a newer version is out; the page's own check unless a test gives another. */
  checkForUpdate?: () => Promise<UpdateOffer | undefined>;
}

export type EditorMode = 'create' | 'edit' | 'copy';
export interface EditorState {
  mode: EditorMode;
  initial?: CustomSet;
}

/** How long a test notification waits in the desktop host, so the user can put another window in front. */
export const TEST_NOTIFICATION_DELAY_MS = 10000;

/** The program's single view: it draws the break cycle's snapshot and calls its operations. */
export function MainScreen({ services }: { services: ScreenServices }) {
  const { localizer, clock } = services;
  const checkUpdate = useMemo(
    () => services.checkForUpdate ?? (() => checkForUpdate({ hostKind: services.hostKind })),
    [services.hostKind, services.checkForUpdate],
  );
  const language = useLanguage(localizer);
  const t = localizer.translate;

  const cycle = useMemo(
    () =>
      new BreakCycle({
        store: services.store,
        clock,
        scheduler: services.scheduler,
        lookup: localizer.lookup,
        userExercises: services.userExercises,
        sounds: services.sounds,
        notifications: services.notifications,
        testNotificationDelayMs: services.hostKind === 'desktop' ? TEST_NOTIFICATION_DELAY_MS : 0,
        busyReports: services.hostKind === 'desktop',
      }),
    [],
  );
  useLayoutEffect(() => () => cycle.dispose(), [cycle]);
  const snapshot = useCycle(cycle);
  const { settings, phase, step, entries, perBreak, list, current, customSets, permission, held } = snapshot;
  const trayAvailable = useTray(cycle, services.hostKind, snapshot.settings.keepInTray, language, () =>
    tellClosedToTray(cycle, services.store, () =>
      services.notifications.showNotification(t('notify.closedToTrayTitle'), t('notify.closedToTrayBody')),
    ),
  );

  // View state: which dialog is open.
  const [restartConfirmOpen, setRestartConfirmOpen] = useState(false);
  const [detailId, setDetailId] = useState<string | null>(null);
  const [editor, setEditor] = useState<EditorState | null>(null);
  const [browsing, setBrowsing] = useState(false);
  const [showingHistory, setShowingHistory] = useState(false);

  const builtInOptions = useMemo(() => builtInSetOptions(localizer.lookup), [language]);
  const customOptions = useMemo(() => customSetOptions(customSets, localizer.lookup), [customSets, language]);
  const { currentIndex } = list;
  const detail = detailId === null ? undefined : entries.find((entry) => entry.id === detailId);

  const seenLanguage = useRef(language);
  useLayoutEffect(() => {
    if (language === seenLanguage.current) return;
    seenLanguage.current = language;
    cycle.languageChanged();
  }, [language]);
  useLayoutEffect(() => services.applyTheme(settings.theme), [settings.theme]);
  // A new day's list has nothing to restart yet.
  useLayoutEffect(() => setRestartConfirmOpen(false), [snapshot.day]);

  // The title calls the user while the break waits, in the current language; a held break does not call yet.
  const savedTitle = useRef<string | null>(null);
  useLayoutEffect(() => {
    if (phase === 'alert' && !held) {
      savedTitle.current ??= document.title;
      document.title = `⏰ ${t('notify.breakTitle')}`;
    } else if (savedTitle.current !== null) {
      document.title = savedTitle.current;
      savedTitle.current = null;
    }
  }, [phase, held, language]);

  // Which reasons to hold a break this desktop lets the host see, once it said.
  const [busySeen, setBusySeen] = useState<readonly BusyReason[] | null>(null);
  useEffect(() => (services.hostKind === 'desktop' ? watchBusy(cycle, globalThis, setBusySeen) : undefined), [cycle]);

  useEffect(() => {
    const onVisibility = () => cycle.visibilityChanged(document.visibilityState !== 'hidden');
    // The machine may have slept, or the clock moved, since the window last had the focus.
    const onFocus = () => cycle.focused();
    onVisibility();
    document.addEventListener('visibilitychange', onVisibility);
    window.addEventListener('focus', onFocus);
    return () => {
      document.removeEventListener('visibilitychange', onVisibility);
      window.removeEventListener('focus', onFocus);
    };
  }, [cycle]);

  // Only the desktop host can tell that the user left; a browser's visibility says nothing of it.
  useEffect(() => (services.hostKind === 'desktop' ? watchAway(cycle) : undefined), [cycle]);

  const stageRef = useRef<HTMLElement>(null);
  useEffect(() => {
    const stage = stageRef.current;
    if (!stage) return;
    const stopWatch = watchStageHeight(stage);
    const follower = followStage(stage, window);
    return () => {
      stopWatch();
      follower.stop();
    };
  }, []);

  const setField: typeof cycle.changeSetting = (field, value) => cycle.changeSetting(field, value);
  // The set picker and the set editor come with their own dialogs; these are their callbacks.
  const setActions = {
    pick: (setId: string) => cycle.chooseSet(setId),
    create: () => setEditor({ mode: 'create' }),
    edit: (setId: string) => {
      const initial = cycle.state.customSets.find((set) => set.id === setId);
      if (initial) setEditor({ mode: 'edit', initial });
    },
    copy: (setId: string) =>
      setEditor({ mode: 'copy', initial: copyOfSet(setId, cycle.state.customSets, localizer.lookup, clock.now()) }),
    save: (set: CustomSet) => {
      setEditor(null);
      cycle.saveSet(set);
    },
    remove: (setId: string) => {
      setEditor(null);
      cycle.removeSet(setId);
    },
    close: () => setEditor(null),
  };
  const confirmRestart = () => {
    cycle.restartSeries();
    setRestartConfirmOpen(false);
  };

  const figure = settings.figure;
  const eyebrow = phase === 'working' || phase === 'snoozed' ? t('upNext') : t('now');
  const block = list.blocks[list.activeBlock];

  return (
    <div class="app">
      <header class="header">
        <div class="brand">
          <img class="brand-mark" src="/icon-192.png" alt="" aria-hidden="true" />
          <div>
            <h1 class="brand-name">{t('app.title')}</h1>
            <p class="brand-tagline">{t('app.tagline')}</p>
          </div>
        </div>
        <div class="header-actions">
          <ThemeSwitch theme={settings.theme} translate={t} onSelect={(theme) => setField('theme', theme)} />
          <LanguageSwitch
            languages={localizer.languages}
            current={localizer.tableLanguage}
            onSelect={localizer.setLanguage}
          />
        </div>
      </header>
      <UpdateBanner localizer={localizer} store={services.store} scheduler={services.scheduler} check={checkUpdate} />
      <DataFolderBanner localizer={localizer} />
      <NotifyBanner state={permission} onEnable={() => cycle.enableNotifications()} localizer={localizer} />
      <div class="layout">
        <aside class="card sidebar">
          <SetPicker
            group={settings.group}
            builtIn={builtInOptions}
            custom={customOptions}
            onChange={setActions.pick}
            onCreate={setActions.create}
            onEdit={setActions.edit}
            onCopy={setActions.copy}
            t={localizer.lookup}
          />
          <h2 class="section-title">{t('today.title')}</h2>
          <TodayListView
            entries={entries}
            today={list}
            perBreak={perBreak}
            figure={figure}
            localizer={localizer}
            onShow={setDetailId}
          />
          <DoneToday count={list.doneToday} localizer={localizer} onOpen={() => setShowingHistory(true)} />
          <RestartControl
            enabled={list.restartEnabled}
            confirming={restartConfirmOpen}
            localizer={localizer}
            onOpen={() => setRestartConfirmOpen(true)}
            onConfirm={confirmRestart}
            onCancel={() => setRestartConfirmOpen(false)}
          />
          <button type="button" class="btn btn-ghost btn-block browse-catalog" aria-haspopup="dialog" onClick={() => setBrowsing(true)}>
            {t('catalog.browse')}
          </button>
        </aside>
        <main class="card stage" ref={stageRef}>
          <SettingsPanel
            settings={settings}
            onChange={setField}
            onFigure={(value) => setField('figure', value)}
            onAutoWork={(on) => setField('autoWork', on)}
            onHoldBreaks={(on) => setField('holdBreaks', on)}
            onSignalRepeat={(times) => setField('signalRepeat', times)}
            onAwayAsBreak={(on) => setField('awayAsBreak', on)}
            onTestNotify={permission === 'granted' ? () => cycle.testNotification() : undefined}
            busySeen={busySeen}
            localizer={localizer}
            sounds={services.sounds}
            hostKind={services.hostKind}
            keepInTray={
              trayAvailable === undefined
                ? null
                : { available: trayAvailable, onChange: (on) => setField('keepInTray', on) }
            }
          />
          <LiveDial
            cycle={cycle}
            phase={phase}
            held={held}
            step={step}
            perBreak={perBreak}
            localizer={localizer}
            onStart={() => cycle.start()}
            onGo={() => cycle.go()}
            onBack={() => cycle.backToWork()}
          />
          {phase === 'idle' || phase === 'back' ? (
            <p class="hint">{t(phase === 'idle' ? 'hint.idle' : 'hint.back')}</p>
          ) : perBreak === 1 ? (
            current && <ExerciseCard entry={current} eyebrow={eyebrow} figure={figure} onShow={setDetailId} />
          ) : (
            block && (
              <BlockCard
                entries={entries.slice(block.start, block.end)}
                current={currentIndex >= block.start && currentIndex < block.end ? currentIndex - block.start : -1}
                eyebrow={`${eyebrow} · ${t('customSets.perBreakHint', { count: perBreak })}`}
                figure={figure}
                onShow={setDetailId}
              />
            )
          )}
          <div class="actions">
            {phase === 'alert' && (
              <div class="snooze" role="group" aria-label={t('actions.snoozeFor')}>
                <span class="snooze-label">{t('actions.snoozeFor')}</span>
                {SNOOZE_MS.map((ms) => {
                  const label = t('actions.snoozeMinutes', { count: ms / 60000 });
                  return (
                    <button
                      key={ms}
                      type="button"
                      class="btn-snooze"
                      aria-label={label}
                      data-tip={label}
                      onClick={() => cycle.snooze(ms)}
                    >
                      {ms / 60000}
                    </button>
                  );
                })}
                <span class="snooze-label snooze-unit" aria-hidden="true">
                  <span class="snooze-unit-long">{t('actions.snoozeUnit')}</span>
                  <span class="snooze-unit-short">{t('settings.minutes')}</span>
                </span>
              </div>
            )}
            {phase === 'exercising' && (
              <button type="button" class="btn btn-ghost" onClick={() => cycle.finish()}>
                {step + 1 < perBreak ? t('actions.next') : t('actions.finish')}
              </button>
            )}
            {phase !== 'idle' && (
              <button type="button" class="btn btn-link" onClick={() => cycle.stop()}>
                {t('actions.stop')}
              </button>
            )}
          </div>
        </main>
      </div>
      {detail && (
        <ExerciseInfo
          planned={detail}
          figure={figure}
          userExercises={services.userExercises}
          localizer={localizer}
          onClose={() => setDetailId(null)}
        />
      )}
      {browsing && (
        <CatalogBrowser
          figure={figure}
          localizer={localizer}
          store={services.userExercises}
          now={() => clock.now()}
          onClose={() => setBrowsing(false)}
        />
      )}
      {showingHistory && (
        <HistoryView services={services} snapshot={snapshot} onClose={() => setShowingHistory(false)} />
      )}
      {editor && (
        <SetEditor
          mode={editor.mode}
          initial={editor.initial}
          figure={figure}
          localizer={localizer}
          userExercises={services.userExercises}
          now={() => clock.now()}
          onSave={setActions.save}
          onDelete={editor.mode === 'edit' && editor.initial ? () => setActions.remove(editor.initial!.id) : undefined}
          onClose={setActions.close}
        />
      )}
    </div>
  );
}

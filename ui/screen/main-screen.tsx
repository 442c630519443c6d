import { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';
import { BreakTimer, SNOOZE_MS, type Phase } from '../core/break-timer';
import type { Clock, Scheduler } from '../core/clock';
import { dayKey } from '../core/day-key';
import { loadExerciseLog, loadSeriesStart, type ExerciseLog } from '../core/exercise-log';
import type { LocalStore } from '../core/local-store';
import {
  finishStep,
  positionAfterActiveSetSaved,
  positionAtDayWatch,
  positionForNewSet,
  restartSeries,
  startPosition,
  todayList,
} from '../core/series';
import { exerciseStepMs, loadSettings, saveSettings, withSetting, workMs, type Settings, type Theme } from '../core/settings';
import { CustomSetStore } from '../library/custom-set-store';
import {
  copyOfSet,
  DEFAULT_SET_ID,
  exercisesPerBreak,
  resolveActiveSet,
  setEntryIds,
  setPerBreak,
  type CustomSet,
} from '../library/exercise-sets';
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
import type { NotificationCenter, PermissionState } from '../system/notification-center';
import { DataFolderBanner } from '../system/data-folder-banner';
import { NotifyBanner } from '../system/notify-banner';
import { UpdateBanner } from '../system/update-banner';
import { checkForUpdate } from '../system/update-checker';
import type { SoundSignals } from '../system/sound-signals';
import { formatClock } from '../view/format-clock';
import { SettingsPanel } from '../view/settings-panel';
import { TimerDial } from '../view/timer-dial';
import { ThemeSwitch } from '../view/theme-switch';
import { BlockCard, ExerciseCard } from './exercise-cards';
import { followStage, watchStageHeight } from './stage-follow';
import { RestartControl, TodayListView } from './today-list';
import './main-screen.css';

/** Everything the main screen talks to; the bootstrap hands in the page's, tests their doubles. */
export interface ScreenServices {
  store: LocalStore;
  clock: Clock;
  scheduler: Scheduler;
  localizer: Localizer;
  userExercises: UserExerciseStore;
  sounds: Pick<SoundSignals, 'playSignal' | 'stopSignal' | 'unlockAudio'>;
  notifications: Pick<
    NotificationCenter,
    'permissionState' | 'subscribePermission' | 'requestPermission' | 'showNotification' | 'closeNotification'
  >;
  applyTheme: (theme: Theme) => void;
  hostKind: HostKind;
}

export type EditorMode = 'create' | 'edit' | 'copy';
export interface EditorState {
  mode: EditorMode;
  initial?: CustomSet;
}

/** How long a test notification waits in the desktop host, so the user can put another window in front. */
export const TEST_NOTIFICATION_DELAY_MS = 10000;
export const DAY_WATCH_MS = 60000;

const ignore = () => {};

/** From the call to move until the last step ends: the exercise shown must not change under the user. */
const inBreak = (phase: Phase) => phase === 'alert' || phase === 'exercising';

/** The part of the timer's view that changes the layout; the countdown itself only redraws the dial. */
interface PhaseView {
  phase: Phase;
  step: number;
}

/** The program's single view and the owner of the break cycle's state. */
export function MainScreen({ services }: { services: ScreenServices }) {
  const { store, clock, localizer, sounds, notifications } = services;
  const checkUpdate = useMemo(() => () => checkForUpdate({ hostKind: services.hostKind }), [services.hostKind]);
  const language = useLanguage(localizer);
  const t = localizer.translate;

  // Start-up: everything read once, in this order; the timer restores its own record last.
  const [settings, setSettings] = useState<Settings>(() => loadSettings(store));
  const [log, setLog] = useState<ExerciseLog>(() => loadExerciseLog(store));
  const customSetStore = useMemo(() => new CustomSetStore(store), [store]);
  const [customSets, setCustomSets] = useState<CustomSet[]>(() => customSetStore.readAll());
  const [seriesStart, setSeriesStart] = useState<string | null>(() => loadSeriesStart(store));
  const [userExercises, setUserExercises] = useState(() => services.userExercises.list());
  const [position, setPosition] = useState(() =>
    startPosition(setEntryIds(settings.group, customSets), store.loadCurrentExercise(), {
      log,
      seriesStart,
      now: clock.now(),
    }),
  );
  const [today, setToday] = useState(() => dayKey(clock.now()));
  const [restartConfirmOpen, setRestartConfirmOpen] = useState(false);
  const [detailId, setDetailId] = useState<string | null>(null);
  const [editor, setEditor] = useState<EditorState | null>(null);
  const [browsing, setBrowsing] = useState(false);
  const [permission, setPermission] = useState<PermissionState>(() => notifications.permissionState());

  const entries = useMemo(
    () => resolveActiveSet(settings.group, customSets, userExercises, localizer.lookup),
    [settings.group, customSets, userExercises, language],
  );
  const builtInOptions = useMemo(() => builtInSetOptions(localizer.lookup), [language]);
  const customOptions = useMemo(() => customSetOptions(customSets, localizer.lookup), [customSets, language]);
  const ids = useMemo(() => entries.map((entry) => entry.id), [entries]);
  const perBreak = exercisesPerBreak(setPerBreak(settings.group, customSets), entries.length);
  const list = useMemo(
    () => todayList(ids, position, perBreak, log, seriesStart, today),
    [ids, position, perBreak, log, seriesStart, today],
  );
  const { currentIndex } = list;
  const current = entries[currentIndex];
  const currentId = current?.id;
  const detail = detailId === null ? undefined : entries.find((entry) => entry.id === detailId);

  // The timer's callbacks run between renders; they read and move the cycle through this.
  const live = useRef({ settings, ids, entries, position, log, seriesStart, currentIndex, customSets, today });
  live.current = { settings, ids, entries, position, log, seriesStart, currentIndex, customSets, today };

  const timer = useMemo(() => {
    const created = new BreakTimer(
      {
        workMs: workMs(settings),
        exerciseMs: exerciseStepMs(settings, perBreak),
        perBreak,
        autoWork: settings.autoWork,
        onBreak: () => {
          const now = live.current;
          sounds.playSignal('break', now.settings.signalRepeat);
          notifications.showNotification(
            t('notify.breakTitle'),
            t('notify.breakBody', { name: now.entries[now.currentIndex]?.name ?? '' }),
          );
        },
        onExerciseEnd: (last) => {
          const now = live.current;
          const { signalRepeat, autoWork } = now.settings;
          // With nobody asked to press a button, an endless back pattern would never stop.
          if (last) sounds.playSignal('back', signalRepeat === 0 && autoWork ? 1 : signalRepeat);
          else sounds.playSignal('next', 1);
          const step = finishStep(now.ids, now.position, now.seriesStart, clock.now(), store);
          now.log = step.log;
          now.position = step.position;
          setLog(step.log);
          setPosition(step.position);
        },
      },
      { store, clock, scheduler: services.scheduler },
    );
    created.start();
    return created;
  }, []);

  useLayoutEffect(() => {
    timer.setInputs({
      workMs: workMs(settings),
      exerciseMs: exerciseStepMs(settings, perBreak),
      perBreak,
      autoWork: settings.autoWork,
    });
  }, [timer, settings.workMinutes, settings.exerciseMinutes, settings.autoWork, perBreak]);

  // Phase watch: sound, title and notification follow every change of phase, restored ones included.
  const [phaseView, setPhaseView] = useState<PhaseView>(() => ({ phase: timer.view.phase, step: timer.view.step }));
  const shown = useRef(phaseView);
  const dayCheck = useRef(ignore);
  const savedTitle = useRef<string | null>(null);
  const seenPhase = useRef<Phase | null>(null);
  const watchPhase = () => {
    const { phase, step } = timer.view;
    const before = seenPhase.current;
    if (phase === before) {
      // Most calls are the countdown's ticks, which change nothing here.
      if (step !== shown.current.step) setPhaseView((shown.current = { phase, step }));
      return;
    }
    seenPhase.current = phase;
    // A day that turned during the break begins now that it is over.
    if (!inBreak(phase)) dayCheck.current();
    if (before === 'alert' || before === 'back') sounds.stopSignal();
    if (phase === 'alert') {
      savedTitle.current ??= document.title;
      document.title = `⏰ ${t('notify.breakTitle')}`;
    } else if (before === 'alert') {
      if (savedTitle.current !== null) document.title = savedTitle.current;
      savedTitle.current = null;
      notifications.closeNotification();
    }
    setPhaseView((shown.current = { phase, step }));
  };
  const watchRef = useRef(watchPhase);
  watchRef.current = watchPhase;
  useLayoutEffect(() => {
    watchRef.current();
    const stop = timer.subscribe(() => watchRef.current());
    return () => {
      stop();
      timer.dispose();
    };
  }, [timer]);
  // The title speaks the current language while the break waits.
  useEffect(() => {
    if (phaseView.phase === 'alert') document.title = `⏰ ${t('notify.breakTitle')}`;
  }, [language]);

  // Write-through, as soon as a change is drawn rather than after the next paint, so that closing
  // the window right after a step cannot lose it. The first run writes back what was read, so a
  // repaired value replaces a broken one.
  useLayoutEffect(() => saveSettings(store, settings), [settings]);
  useLayoutEffect(() => services.applyTheme(settings.theme), [settings.theme]);
  useLayoutEffect(() => {
    if (currentId !== undefined) store.saveCurrentExercise(currentId);
  }, [currentId]);

  // After the first frame: the stores and watches that outlive single renders.
  useEffect(() => services.userExercises.subscribe(() => setUserExercises(services.userExercises.list())), []);
  useEffect(() => notifications.subscribePermission(setPermission), []);
  useEffect(() => {
    const check = () => {
      const next = dayKey(clock.now());
      const before = live.current.today;
      // The series keeps its day until the break ends, so each step logs the exercise it showed.
      if (next === before || inBreak(timer.view.phase)) return;
      live.current.today = next;
      live.current.position = positionAtDayWatch(live.current.position, before, next);
      setToday(next);
      setPosition(live.current.position);
      setRestartConfirmOpen(false);
    };
    dayCheck.current = check;
    const cancel = services.scheduler.every(DAY_WATCH_MS, check);
    const onVisibility = () => {
      timer.setVisible(document.visibilityState !== 'hidden');
      check();
    };
    // The machine may have slept, or the clock moved, since the window last had the focus.
    const onFocus = () => {
      timer.check();
      check();
    };
    timer.setVisible(document.visibilityState !== 'hidden');
    document.addEventListener('visibilitychange', onVisibility);
    window.addEventListener('focus', onFocus);
    return () => {
      cancel();
      dayCheck.current = ignore;
      document.removeEventListener('visibilitychange', onVisibility);
      window.removeEventListener('focus', onFocus);
    };
  }, []);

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

  // User actions.
  const setField = <K extends keyof Settings>(field: K, value: Settings[K]) => {
    setSettings((before) => {
      const next = withSetting(before, field, value);
      live.current.settings = next;
      return next;
    });
  };
  const start = () => {
    sounds.unlockAudio();
    notifications.requestPermission().then(setPermission, ignore);
    timer.startWork();
  };
  const pickSet = (setId: string, sets: readonly CustomSet[] = live.current.customSets) => {
    setField('group', setId);
    const { log: nowLog, seriesStart: start } = live.current;
    setPosition(positionForNewSet(setEntryIds(setId, sets), { log: nowLog, seriesStart: start, now: clock.now() }));
  };
  // The set picker and the set editor come with their own dialogs; these are their callbacks.
  const setActions = {
    pick: (setId: string) => pickSet(setId),
    create: () => setEditor({ mode: 'create' }),
    edit: (setId: string) => {
      const initial = live.current.customSets.find((set) => set.id === setId);
      if (initial) setEditor({ mode: 'edit', initial });
    },
    copy: (setId: string) =>
      setEditor({ mode: 'copy', initial: copyOfSet(setId, live.current.customSets, localizer.lookup, clock.now()) }),
    save: (set: CustomSet) => {
      const sets = customSetStore.save(set, clock.now());
      setCustomSets(sets);
      setEditor(null);
      const now = live.current;
      if (set.id !== now.settings.group) {
        pickSet(set.id, sets);
      } else {
        const state = { log: now.log, seriesStart: now.seriesStart, now: clock.now() };
        setPosition(positionAfterActiveSetSaved(setEntryIds(set.id, sets), now.ids[now.currentIndex], state));
      }
    },
    remove: (setId: string) => {
      const sets = customSetStore.remove(setId);
      setCustomSets(sets);
      setEditor(null);
      if (setId === live.current.settings.group) pickSet(DEFAULT_SET_ID, sets);
    },
    close: () => setEditor(null),
  };
  const testNotification = () => {
    const show = () => notifications.showNotification(t('notify.testTitle'), t('notify.testBody'));
    if (services.hostKind === 'desktop') services.scheduler.after(TEST_NOTIFICATION_DELAY_MS, show);
    else show();
  };
  const confirmRestart = () => {
    const restart = restartSeries(clock.now());
    store.saveSeriesStart(restart.seriesStart);
    setSeriesStart(restart.seriesStart);
    setPosition(restart.position);
    setRestartConfirmOpen(false);
  };
  const enableNotifications = () => {
    notifications.requestPermission().then(setPermission, ignore);
  };

  const { phase, step } = phaseView;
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
      <UpdateBanner localizer={localizer} store={store} scheduler={services.scheduler} check={checkUpdate} />
      <DataFolderBanner localizer={localizer} />
      <NotifyBanner state={permission} onEnable={enableNotifications} localizer={localizer} />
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
          <div class="done-today">
            <span class="done-count">{list.doneToday}</span> {t('today.doneLabel')}
          </div>
          <RestartControl
            enabled={list.restartEnabled}
            confirming={restartConfirmOpen}
            localizer={localizer}
            onOpen={() => setRestartConfirmOpen(true)}
            onConfirm={confirmRestart}
            onCancel={() => setRestartConfirmOpen(false)}
          />
          <button type="button" class="btn btn-soft btn-block browse-catalog" aria-haspopup="dialog" onClick={() => setBrowsing(true)}>
            {t('catalog.browse')}
          </button>
        </aside>
        <main class="card stage" ref={stageRef}>
          <SettingsPanel
            settings={settings}
            onChange={setField}
            onFigure={(value) => setField('figure', value)}
            onAutoWork={(on) => setField('autoWork', on)}
            onSignalRepeat={(times) => setField('signalRepeat', times)}
            onTestNotify={permission === 'granted' ? testNotification : undefined}
            localizer={localizer}
            sounds={sounds}
            hostKind={services.hostKind}
          />
          <LiveDial
            timer={timer}
            phase={phase}
            step={step}
            perBreak={perBreak}
            localizer={localizer}
            onStart={start}
            onGo={() => timer.go()}
            onBack={() => timer.startWork()}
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
                      onClick={() => timer.snooze(ms)}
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
              <button type="button" class="btn btn-ghost" onClick={() => timer.finishExercise()}>
                {step + 1 < perBreak ? t('actions.next') : t('actions.finish')}
              </button>
            )}
            {phase !== 'idle' && (
              <button type="button" class="btn btn-link" onClick={() => timer.stop()}>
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

interface LiveDialProps {
  timer: BreakTimer;
  phase: Phase;
  step: number;
  perBreak: number;
  localizer: Localizer;
  onStart: () => void;
  onGo: () => void;
  onBack: () => void;
}

/**
 * The dial follows the timer's tick on its own, so that four times a second only the readout and
 * the ring are drawn again, not the lists and cards around them.
 */
function LiveDial({ timer, phase, step, perBreak, localizer, onStart, onGo, onBack }: LiveDialProps) {
  const [view, setView] = useState(timer.view);
  useLayoutEffect(() => {
    setView(timer.view);
    return timer.subscribe(() => setView(timer.view));
  }, [timer]);
  const t = localizer.translate;
  let centre;
  if (phase === 'idle') {
    centre = (
      <>
        <span class="ring-label">{t('phase.idle')}</span>
        <button type="button" class="btn btn-primary btn-big" onClick={onStart}>
          {t('actions.start')}
        </button>
      </>
    );
  } else if (phase === 'alert') {
    centre = (
      <>
        <span class="ring-label strong">{t('phase.alert')}</span>
        <button type="button" class="btn btn-go" onClick={onGo}>
          {t('actions.go')}
        </button>
      </>
    );
  } else if (phase === 'back') {
    centre = (
      <>
        <span class="ring-check" aria-hidden="true">
          ✓
        </span>
        <span class="ring-label strong">{t('phase.back')}</span>
        <button type="button" class="btn btn-primary btn-big" onClick={onBack}>
          {t('actions.backToWork')}
        </button>
      </>
    );
  } else {
    const caption = t(`phase.${phase}`);
    centre = (
      <>
        <span class="ring-time">{formatClock(view.remainingMs)}</span>
        <span class="ring-label">
          {phase === 'exercising' && perBreak > 1 ? `${step + 1} / ${perBreak} · ${caption}` : caption}
        </span>
      </>
    );
  }
  // The layout's phase decides the centre; the view only feeds the countdown.
  return (
    <TimerDial phase={phase} progress={view.phase === phase ? view.progress : 0}>
      {centre}
    </TimerDial>
  );
}

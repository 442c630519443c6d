import { render } from 'preact';
import { systemClock, systemScheduler } from './core/clock';
import { localStore } from './core/local-store';
import { loadSettings } from './core/settings';
import { userExerciseStore } from './library/user-exercise-store';
import { startLocalizer } from './locales/localizer-setup';
import { invoke } from './system/bridge';
import { buildInfo } from './system/build-info';
import { hostKind } from './system/host-kind';
import { notificationCenter } from './system/notification-center';
// Importing the signals registers, in a browser, the audio unlock on every press.
import { soundSignals } from './system/sound-signals';
import { MainScreen, type ScreenServices } from './screen/main-screen';
import { followCardShadow } from './system/card-shadow';
import { followWindowBackground } from './system/window-background';
import { applyTheme } from './view/theme';
import './view/base.css';

// The build this page came from, for whoever inspects the page (it matches /version.json).
document.documentElement.dataset.build = buildInfo.build;

const localizer = startLocalizer();
const userExercises = userExerciseStore();

// Before anything is drawn, so the first frame already has the stored theme.
applyTheme(loadSettings(localStore).theme);

// The desktop window opens in the page's background next time, not white.
const windowBackground =
  hostKind === 'desktop'
    ? followWindowBackground({
        read: () => getComputedStyle(document.documentElement).backgroundColor,
        send: (color) => invoke('set_window_background', { color }),
        later: (task) => setTimeout(task, 0),
        media: matchMedia('(prefers-color-scheme: dark)'),
      })
    : undefined;

const cardShadow = followCardShadow({
  root: document.documentElement,
  read: (name) => getComputedStyle(document.documentElement).getPropertyValue(name),
  canvas: (width, height) => Object.assign(document.createElement('canvas'), { width, height }),
  scale: () => devicePixelRatio,
  later: (task) => setTimeout(task, 0),
  media: matchMedia('(prefers-color-scheme: dark)'),
});

const services: ScreenServices = {
  store: localStore,
  clock: systemClock,
  scheduler: systemScheduler,
  localizer,
  userExercises,
  sounds: soundSignals,
  notifications: notificationCenter,
  applyTheme: (theme) => {
    applyTheme(theme);
    windowBackground?.update();
    cardShadow.update();
  },
  hostKind,
};

const root = document.getElementById('root');
if (root) render(<MainScreen services={services} />, root);

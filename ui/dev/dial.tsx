// Development page: the timer dial in every phase, with the centre content the main screen
// gives it, plus the shared widgets. Not part of the build. Open it with
// `npx vite ui/dev --config vite.config.ts` from the repo root, then http://localhost:5173/dial.html
//
// Query string (all optional):
//   theme=auto|light|dark   the theme to apply (default auto)
//   progress=0.25           the progress of the counting phases (default 0.3)
//   run                     let the counting phases run down, one lap in 20 s
// The body gets data-ready="true" once the dials are in the page.

import { render } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import { PHASES, type Phase } from '../core/break-timer';
import { THEMES, type Theme } from '../core/settings';
import { en } from '../locales/en';
import type { TextKey } from '../locales/localizer';
import '../view/base.css';
import { formatClock } from '../view/format-clock';
import { applyTheme } from '../view/theme';
import { ThemeSwitch } from '../view/theme-switch';
import { TimerDial } from '../view/timer-dial';

const params = new URLSearchParams(location.search);
const themeParam = params.get('theme');
const initialTheme: Theme = THEMES.includes(themeParam as Theme) ? (themeParam as Theme) : 'auto';
applyTheme(initialTheme);
const fixedProgress = Number(params.get('progress') ?? 0.3);
const run = params.has('run');
const LAP_MS = 20000;

const translate = (key: TextKey): string => {
  const [group, name] = key.split('.');
  const table = en as unknown as Record<string, Record<string, string>>;
  return table[group!]?.[name!] ?? key;
};

function Centre({ phase, remainingMs }: { phase: Phase; remainingMs: number }) {
  switch (phase) {
    case 'idle':
      return (
        <>
          <div class="ring-label">{en.phase.idle}</div>
          <button type="button" class="btn btn-primary btn-big">
            {en.actions.start}
          </button>
        </>
      );
    case 'alert':
      return (
        <>
          <div class="ring-label strong">{en.phase.alert}</div>
          <button type="button" class="btn btn-go">
            {en.actions.go}
          </button>
        </>
      );
    case 'back':
      return (
        <>
          <div class="ring-check" aria-hidden="true">
            ✓
          </div>
          <div class="ring-label strong">{en.phase.back}</div>
          <button type="button" class="btn btn-primary btn-big">
            {en.actions.backToWork}
          </button>
        </>
      );
    default:
      return (
        <>
          <div class="ring-time">{formatClock(remainingMs)}</div>
          <div class="ring-label">{phase === 'exercising' ? `2 / 3 · ${en.phase.exercising}` : en.phase[phase]}</div>
        </>
      );
  }
}

function Page() {
  const [theme, setTheme] = useState<Theme>(initialTheme);
  const [progress, setProgress] = useState(fixedProgress);
  useEffect(() => {
    if (!run) return;
    const start = Date.now();
    const id = setInterval(() => setProgress(((Date.now() - start) % LAP_MS) / LAP_MS), 250);
    return () => clearInterval(id);
  }, []);
  const select = (next: Theme) => {
    setTheme(next);
    applyTheme(next);
  };
  return (
    <div style="padding: 24px; display: flex; flex-direction: column; gap: 24px;">
      <div style="display: flex; gap: 12px; align-items: center;">
        <ThemeSwitch theme={theme} onSelect={select} translate={translate} />
        <span class="badge">{en.upNext}</span>
        <span class="eyebrow">{en.now}</span>
        <span class="set-dot set-teal" />
        <span class="set-dot set-nonsense" />
      </div>
      <div style="display: flex; flex-wrap: wrap; gap: 24px;">
        {PHASES.map((phase) => (
          <div key={phase} class="card" style="padding: 24px; display: flex; flex-direction: column; align-items: center; gap: 8px;">
            <div class="eyebrow">{phase}</div>
            <TimerDial phase={phase} progress={progress}>
              <Centre phase={phase} remainingMs={(1 - progress) * 30 * 60000} />
            </TimerDial>
          </div>
        ))}
      </div>
      <div class="card" style="padding: 24px; display: flex; flex-wrap: wrap; gap: 12px; align-items: center;">
        <button type="button" class="btn btn-primary">Primary</button>
        <button type="button" class="btn btn-primary" disabled>
          Disabled
        </button>
        <button type="button" class="btn btn-ghost">{en.actions.next}</button>
        <button type="button" class="btn btn-soft">Soft</button>
        <button type="button" class="btn btn-link">{en.actions.stop}</button>
        <button type="button" class="btn btn-link danger">Delete</button>
        <button type="button" class="btn btn-danger">Danger</button>
        <button type="button" class="btn btn-primary btn-small">Small</button>
        <button type="button" class="icon-btn" data-tip="Settings">⚙</button>
        <button type="button" class="icon-btn close-btn" aria-label="Close">
          ×
        </button>
        <div class="segmented">
          <button type="button" class="active">M</button>
          <button type="button">F</button>
        </div>
        <label class="field">
          <span class="field-label">
            Name <span class="optional">optional</span>
          </span>
          <input class="input" placeholder="Type here" />
          <span class="field-hint">A hint</span>
        </label>
        <p class="hint">{en.hint.idle}</p>
      </div>
    </div>
  );
}

const root = document.getElementById('root')!;
render(<Page />, root);
document.body.dataset.ready = 'true';

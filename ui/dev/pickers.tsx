// Development page: the set picker in the side panel and the settings control on the stage,
// working against in-page state. Not part of the build. Open it with
// `npx vite ui/dev --config vite.config.ts` from the repo root, then http://localhost:5173/pickers.html
//
// Query string (all optional):
//   theme=auto|light|dark     the theme to apply (default auto)
//   lang=en|ru                the language (default en)
//   custom=2                  how many custom sets there are (default 2)
//   group=set_2               the active set id (default warmup; a missing id shows the stale case)
//   host=desktop|web, os=windows|macos|linux   what the test block is drawn for (default desktop, windows)
//   notify=0                  no test block, as without notification permission
// The body gets data-ready="true" once the page is drawn. Every callback is logged to the
// console and to the list under the stage.

import { render } from 'preact';
import { useState } from 'preact/hooks';
import { DEFAULT_SETTINGS, THEMES, withSetting, type Settings, type Theme } from '../core/settings';
import { SET_COLORS, type CustomSet } from '../library/exercise-sets';
import { SetPicker } from '../library/set-picker';
import { builtInSetOptions, customSetOptions } from '../library/set-picker-model';
import { setUpLocalizer } from '../locales/localizer-setup';
import type { HostKind, PlatformOs } from '../system/host-kind';
import '../screen/main-screen.css';
import '../view/base.css';
import { SettingsPanel } from '../view/settings-panel';
import { applyTheme } from '../view/theme';

const params = new URLSearchParams(location.search);
const themeParam = params.get('theme') as Theme;
applyTheme(THEMES.includes(themeParam) ? themeParam : 'auto');
const localizer = setUpLocalizer({
  store: null,
  navigator: { languages: [params.get('lang') ?? 'en'] },
  exerciseTexts: () => ({}),
  document,
});
const hostKind = (params.get('host') ?? 'desktop') as HostKind;
const os = (params.get('os') ?? 'windows') as PlatformOs;

const customSets: CustomSet[] = Array.from({ length: Number(params.get('custom') ?? 2) }, (_, i) => ({
  id: `set_${i + 1}`,
  name: ['Morning stretch', 'A rather long name for an afternoon set of the whole team', 'Desk yoga'][i % 3]!,
  description: '',
  color: SET_COLORS[(i * 5 + 9) % SET_COLORS.length]!.name,
  perBreak: i === 1 ? 2 : 1,
  exercises: Array.from({ length: 3 + i * 4 }, (_, k) => ({ id: `ex_${i}_${k}`, name: `E${k}`, description: '' })),
  createdAt: '2024-05-01T08:30:00.000Z',
  updatedAt: '2024-05-01T08:30:00.000Z',
}));

function Page() {
  const [settings, setSettings] = useState<Settings>({ ...DEFAULT_SETTINGS, group: params.get('group') ?? 'warmup' });
  const [log, setLog] = useState<string[]>([]);
  const note = (line: string) => {
    console.log(line);
    setLog((before) => [...before, line]);
  };
  const set = <K extends keyof Settings>(field: K, value: Settings[K]) => {
    note(`${field} ${String(value)}`);
    setSettings((before) => withSetting(before, field, value));
  };
  const t = localizer.lookup;
  return (
    <div class="app">
      <div class="layout">
        <aside class="card sidebar">
          <SetPicker
            group={settings.group}
            builtIn={builtInSetOptions(t)}
            custom={customSetOptions(customSets, t)}
            t={t}
            onChange={(id) => set('group', id)}
            onCreate={() => note('create')}
            onEdit={(id) => note(`edit ${id}`)}
            onCopy={(id) => note(`copy ${id}`)}
          />
          <h2 class="section-title">{localizer.translate('today.title')}</h2>
          <p>…</p>
        </aside>
        <main class="card stage">
          <SettingsPanel
            settings={settings}
            localizer={localizer}
            onChange={set}
            onFigure={(figure) => set('figure', figure)}
            onAutoWork={(on) => set('autoWork', on)}
            onSignalRepeat={(times) => set('signalRepeat', times)}
            onTestNotify={params.get('notify') === '0' ? undefined : () => note('test notification')}
            hostKind={hostKind}
            os={os}
            settingsLink={os === 'windows' || os === 'macos' ? { os, url: `settings:${os}` } : null}
            onOpenSettings={(url) => note(`open ${url}`)}
          />
          <div style={{ height: '480px' }} />
          <ol id="log">
            {log.map((line, i) => (
              <li key={i}>{line}</li>
            ))}
          </ol>
        </main>
      </div>
    </div>
  );
}

const root = document.getElementById('root');
if (root) {
  render(<Page />, root);
  document.body.dataset.ready = 'true';
}

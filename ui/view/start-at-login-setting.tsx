import { useEffect, useState } from 'preact/hooks';
import type { Localizer } from '../locales/localizer';
import { SwitchSetting } from './switch-setting';
import { startAtLoginProblem, type StartAtLogin, type StartAtLoginProblem } from '../system/start-at-login';

const problemText = {
  folder: 'settings.startAtLoginFailed',
  path: 'settings.startAtLoginBadPath',
  program: 'settings.startAtLoginNoProgram',
} as const satisfies Record<StartAtLoginProblem, string>;

/**
 * The "Start at login" switch. It shows what the host reports, not what was pressed: a change the
 * host could not make leaves the switch as it was, with the reason underneath.
 */
export function StartAtLoginSetting({ control, localizer }: { control: StartAtLogin; localizer: Localizer }) {
  const t = localizer.translate;
  const [enabled, setEnabled] = useState<boolean | null>(null);
  const [problem, setProblem] = useState<StartAtLoginProblem | null>(null);

  useEffect(() => {
    let live = true;
    control.read().then(
      (on) => live && setEnabled(on),
      () => live && setEnabled(false),
    );
    return () => {
      live = false;
    };
  }, [control]);

  const change = (on: boolean) => {
    setProblem(null);
    control.write(on).then(
      (now) => {
        setEnabled(now);
        setProblem(now !== on ? 'folder' : null);
      },
      (error: unknown) => {
        setProblem(startAtLoginProblem(error));
        control.read().then(setEnabled, () => setEnabled(false));
      },
    );
  };

  return (
    <SwitchSetting
      label={t('settings.startAtLogin')}
      checked={enabled === true}
      disabled={enabled === null}
      onChange={change}
      note={problem ? { id: 'setting-startAtLogin-failed', text: t(problemText[problem]), error: true } : undefined}
    />
  );
}

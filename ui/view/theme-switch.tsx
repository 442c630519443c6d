import { THEMES, type Theme } from '../core/settings';
import type { TextKey } from '../locales/localizer';
import '../locales/language-switch.css';
import { ThemeIcon } from './theme-icon';
import './theme-switch.css';

export interface ThemeSwitchProps {
  readonly theme: Theme;
  readonly onSelect: (theme: Theme) => void;
  /** Usually the Localizer's `translate`. */
  readonly translate: (key: TextKey) => string;
}

/** The header's three theme buttons; it shares the language switch's look. */
export function ThemeSwitch({ theme, onSelect, translate }: ThemeSwitchProps) {
  return (
    <div class="lang-switch theme-switch" role="group" aria-label={translate('theme.label')}>
      {THEMES.map((value) => {
        const name = translate(`theme.${value}`);
        return (
          <button
            key={value}
            type="button"
            class={value === theme ? 'active' : undefined}
            aria-pressed={value === theme}
            aria-label={name}
            data-tip={name}
            onClick={() => onSelect(value)}
          >
            <ThemeIcon theme={value} />
          </button>
        );
      })}
    </div>
  );
}

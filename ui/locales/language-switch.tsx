import type { LanguageEntry } from './localizer';
import type { TableLanguage } from './text-table';
import './language-switch.css';

export interface LanguageSwitchProps {
  readonly languages: readonly LanguageEntry[];
  /** The Localizer's `tableLanguage`: the marked button. */
  readonly current: TableLanguage;
  /** Usually the Localizer's `setLanguage`. */
  readonly onSelect: (code: TableLanguage) => void;
}

/** The header's language buttons. Its label stays English: it is how a lost reader finds the switch. */
export function LanguageSwitch({ languages, current, onSelect }: LanguageSwitchProps) {
  return (
    <div class="lang-switch" role="group" aria-label="Language">
      {languages.map(({ code, label }) => (
        <button
          key={code}
          type="button"
          class={code === current ? 'active' : undefined}
          aria-pressed={code === current}
          data-tip={label}
          onClick={() => onSelect(code)}
        >
          {code.toUpperCase()}
        </button>
      ))}
    </div>
  );
}

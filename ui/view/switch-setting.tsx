export interface SettingNote {
  id: string;
  text: string;
  /** A failure to report: it stands out and is announced as it appears. */
  error?: boolean;
}

/**
 * A setting's switch with, when there is something to say, a line under it that describes the
 * switch; the two read as one setting.
 */
export function SwitchSetting({
  label,
  checked,
  disabled,
  onChange,
  note,
  className,
}: {
  label: string;
  checked: boolean;
  disabled?: boolean;
  onChange: (on: boolean) => void;
  note?: SettingNote;
  /** Extra classes beside `setting-with-note`. */
  className?: string;
}) {
  return (
    <div class={className ? `${className} setting-with-note` : 'setting-with-note'}>
      <label class="setting setting-toggle">
        <span>{label}</span>
        <input
          type="checkbox"
          role="switch"
          class="switch"
          checked={checked}
          disabled={disabled}
          aria-describedby={note?.id}
          onChange={(event) => onChange((event.currentTarget as HTMLInputElement).checked)}
        />
      </label>
      {note && (
        <p id={note.id} class={note.error ? 'setting-note setting-error' : 'setting-note'} role={note.error ? 'alert' : undefined}>
          {note.text}
        </p>
      )}
    </div>
  );
}

import { useState } from 'preact/hooks';
import type { MinuteRange } from '../core/settings';

/** Rounded to a whole number, then held inside the range. */
export function clampToRange(value: number, { min, max }: Pick<MinuteRange, 'min' | 'max'>): number {
  return Math.min(max, Math.max(min, Math.round(value)));
}

/** What typing leaves in the field: digits only, at most three. */
export function digitsOnly(text: string): string {
  return text.replace(/\D/g, '').slice(0, 3);
}

/** The next multiple of the step above the value: 30 → 35, 32 → 35 for a step of 5. */
export const stepAbove = (value: number, step: number) => Math.floor(value / step) * step + step;
/** The previous multiple of the step below the value: 30 → 25, 32 → 30; clamping lifts 0 to the minimum. */
export const stepBelow = (value: number, step: number) => Math.ceil(value / step) * step - step;

export interface MinuteStepperProps {
  readonly range: MinuteRange;
  readonly value: number;
  readonly label: string;
  /** The unit shown after the field, "min". */
  readonly unit: string;
  readonly onChange: (value: number) => void;
}

/**
 * A minutes field between a minus and a plus button. Valid numbers apply while they are typed;
 * anything else waits for the field to be left, and is then clamped or falls back.
 */
export function MinuteStepper({ range, value, label, unit, onChange }: MinuteStepperProps) {
  // Created with the panel, so the text starts from the value each time the panel opens.
  const [text, setText] = useState(() => String(value));
  const id = `setting-${range.field}`;

  /** The typed number, or the current value where the field holds nothing usable. */
  const typed = () => Number(text) || value;

  const commit = (wanted: number) => {
    const next = clampToRange(wanted, range);
    setText(String(next));
    if (next !== value) onChange(next);
  };

  const onInput = (event: Event) => {
    const field = event.currentTarget as HTMLInputElement;
    const digits = digitsOnly(field.value);
    // Preact leaves the field alone when the state does not change, so the dropped signs go here.
    if (field.value !== digits) field.value = digits;
    setText(digits);
    const number = Number(digits);
    if (digits !== '' && number >= range.min && number <= range.max && number !== value) onChange(number);
  };

  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === 'Enter') commit(typed());
    else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      event.preventDefault();
      commit(typed() + (event.key === 'ArrowUp' ? 1 : -1));
    }
  };

  return (
    <div class="setting">
      <label for={id}>{label}</label>
      <div class="stepper">
        <button type="button" aria-label="−" disabled={value <= range.min} onClick={() => commit(stepBelow(value, range.step))}>
          −
        </button>
        <input
          id={id}
          class="minutes-input"
          type="text"
          inputMode="numeric"
          autoComplete="off"
          value={text}
          onInput={onInput}
          onKeyDown={onKeyDown}
          onBlur={() => commit(typed())}
          onFocus={(event) => (event.currentTarget as HTMLInputElement).select()}
        />
        <span class="minutes-unit">{unit}</span>
        <button type="button" aria-label="+" disabled={value >= range.max} onClick={() => commit(stepAbove(value, range.step))}>
          +
        </button>
      </div>
    </div>
  );
}

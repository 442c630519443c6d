import type { Ref } from 'preact';
import { AutoGrowTextArea } from './auto-grow-text-area';

/** The name an editor cannot save without. */
export function NameField(props: {
  id: string;
  label: string;
  inputRef: Ref<HTMLInputElement>;
  maxLength: number;
  placeholder: string;
  value: string;
  onValue: (value: string) => void;
  /** Extra classes beside `field`. */
  className?: string;
}) {
  return (
    <div class={props.className ? `field ${props.className}` : 'field'}>
      <label class="field-label" for={props.id}>
        {props.label}
      </label>
      <input
        ref={props.inputRef}
        id={props.id}
        class="input"
        type="text"
        required
        maxLength={props.maxLength}
        placeholder={props.placeholder}
        value={props.value}
        onInput={(event) => props.onValue(event.currentTarget.value)}
      />
    </div>
  );
}

/** A two-line text of the editors that may stay empty: its label says so. */
export function OptionalTextField(props: {
  id: string;
  label: string;
  /** The word that marks the field as optional. */
  optional: string;
  maxLength: number;
  placeholder: string;
  value: string;
  onValue: (value: string) => void;
}) {
  return (
    <div class="field">
      <label class="field-label" for={props.id}>
        {props.label} <span class="optional">{props.optional}</span>
      </label>
      <AutoGrowTextArea
        id={props.id}
        rows={2}
        maxLength={props.maxLength}
        placeholder={props.placeholder}
        value={props.value}
        onValue={props.onValue}
      />
    </div>
  );
}

import type { TextareaHTMLAttributes } from 'preact';
import { useEffect, useLayoutEffect, useRef } from 'preact/hooks';

export type AutoGrowTextAreaProps = Omit<TextareaHTMLAttributes<HTMLTextAreaElement>, 'value' | 'onInput' | 'ref'> & {
  value: string;
  onValue: (value: string) => void;
};

/** Fits the field's height to its content: the scroll height plus its own borders. */
export function fitHeight(field: HTMLTextAreaElement): void {
  field.style.height = 'auto';
  const content = field.scrollHeight;
  if (content === 0) {
    field.style.height = '';
    return;
  }
  const borders = field.offsetHeight - field.clientHeight;
  field.style.height = `${content + borders}px`;
}

/** A multi-line field that grows with what is typed, measured again when fonts arrive and the window resizes. */
export function AutoGrowTextArea({ value, onValue, class: className, ...rest }: AutoGrowTextAreaProps) {
  const ref = useRef<HTMLTextAreaElement>(null);
  // Before the repaint that shows the new value, so the field never flashes at the old height.
  useLayoutEffect(() => {
    if (ref.current) fitHeight(ref.current);
  }, [value]);
  useEffect(() => {
    const refit = () => {
      if (ref.current) fitHeight(ref.current);
    };
    let live = true;
    document.fonts?.ready.then(() => live && refit(), () => {});
    window.addEventListener('resize', refit);
    return () => {
      live = false;
      window.removeEventListener('resize', refit);
    };
  }, []);
  return (
    <textarea
      {...rest}
      ref={ref}
      class={className ?? 'input'}
      value={value}
      onInput={(event) => onValue(event.currentTarget.value)}
    />
  );
}

/**
 * The desktop host's window shows the page's background before the page has drawn, from what
 * the page last told it: without that a dark page opens on a white window. The page tells it
 * whenever its background may have changed: at start, when the theme is switched, and when the
 * system's light or dark preference turns (which the automatic theme follows).
 */

/** "#rrggbb" for an opaque computed colour ("rgb(18, 23, 20)"); nothing for any other text. */
export function computedColourToHex(value: string): string | undefined {
  const match = /^rgba?\((\d{1,3}), (\d{1,3}), (\d{1,3})(?:, (1|0?\.\d+))?\)$/.exec(value.trim());
  if (!match || (match[4] !== undefined && match[4] !== '1')) return undefined;
  const parts = match.slice(1, 4).map(Number);
  if (parts.some((part) => part > 255)) return undefined;
  return `#${parts.map((part) => part.toString(16).padStart(2, '0')).join('')}`;
}

export interface WindowBackgroundOptions {
  /** The page's computed background colour, as the style engine gives it. */
  read: () => string;
  send: (hex: string) => Promise<unknown>;
  /** Runs a task once the current work is done (the style is settled by then). */
  later: (task: () => void) => void;
  /** The system's dark preference, whose changes the automatic theme follows. */
  media?: Pick<MediaQueryList, 'addEventListener'>;
}

export interface WindowBackground {
  /** The page's background may have changed: tell the host, once it has settled, if it did. */
  update(): void;
}

export function followWindowBackground({ read, send, later, media }: WindowBackgroundOptions): WindowBackground {
  let sent: string | undefined;
  let pending = false;
  const update = () => {
    if (pending) return;
    pending = true;
    later(() => {
      pending = false;
      const hex = computedColourToHex(read());
      if (!hex || hex === sent) return;
      sent = hex;
      // A host that could not keep it only loses the next start's colour.
      send(hex).catch(() => {
        if (sent === hex) sent = undefined;
      });
    });
  };
  media?.addEventListener('change', update);
  update();
  return { update };
}

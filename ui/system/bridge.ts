/**
 * Page side of the page ↔ host bridge. This note is the one definition of the protocol; the host
 * side follows it.
 *
 * Global. The desktop host injects, at document start and into the top frame only, one frozen,
 * non-writable global `window.__LIMBERLY_BRIDGE__` (its shape is `BridgeGlobal` in bridge-global.ts):
 *   invoke(cmd, args?, options?) → Promise of the command's JSON result
 *   transformCallback(callback, once?) → number: registers a callback, returns its id
 *   unregisterCallback(id)
 *   listen(name, listener) → function that stops listening (host events, see host-events.ts)
 * Its presence is how the UI knows it runs in the desktop host.
 *
 * Calls. `invoke` settles exactly once: it fulfils with the command's JSON result, or rejects with
 * an `Error` whose message is the host's error text ("unknown command: foo", "show_notification:
 * missing argument 'body'", "command not allowed: plugin:opener|open_url for https://x").
 *
 * Wire envelope, private to the injected script and the host (the page never builds it): page → host
 * `{"id": n, "cmd": "...", "args": {...}, "token": "<per-launch secret>"}` as JSON text through
 * WebKit's reply-capable script message handler; host → page `{"id": n, "ok": true, "result": <json>}`
 * or `{"id": n, "ok": false, "error": "<text>"}` as JSON text that the injected script parses.
 *
 * Channels. For streamed answers the page registers a callback with `transformCallback` and passes
 * the argument as the text "__CHANNEL__:<id>". The host calls that callback with
 * `{ index, message }` for each message (index counting from 0) and finally `{ index, end: true }`.
 * `Channel` below hands messages on strictly in index order, holding back early ones, and
 * unregisters the callback once the end index is reached.
 *
 * Events. The host sends an event by calling the bridge's `deliver` with the per-launch token, a name
 * from its closed table and a JSON payload; the bridge hands the payload to every listener of that
 * name and ignores calls without the token.
 *
 * Commands: `show_notification` {title, body} → boolean; `close_notification` → null;
 * `notification_permission` → "granted" | "denied"; `request_notification_permission` → the same;
 * `plugin:notification|notify` {options: {title, body}} → ignored; `plugin:opener|open_url` {url} →
 * null (allowed only for "ms-settings:*" and "x-apple.systempreferences:*");
 * `plugin:process|restart` → no answer; `data_folder_status` → null, or {path, reason} when the
 * host's data folder cannot be written; `away_state` → {away, since?, watching} (away-signal.ts);
 * `set_tray_state` {phase, endsAt, language, held?} (held: "call" | "fullscreen" | "dnd" | "away",
 * only in the alert phase; absent when not held) and `set_keep_running` {enabled} → {available}
 * (see tray-sync.ts);
 * `save_text_file` {suggested_name, text} → "saved" | "cancelled" after the desktop's save dialog
 * (a plain file name, at most 255 bytes; text up to 64 MiB; the page never learns the path);
 * `set_window_background` {color: "#rrggbb"} → null (the window shows it before the page draws,
 * from the next start on).
 */
import { bridgeGlobal, type BridgeGlobal } from './bridge-global';

export const CHANNEL_PREFIX = '__CHANNEL__:';

function bridge(): BridgeGlobal {
  const found = bridgeGlobal();
  if (!found) throw new Error('host bridge is not available');
  return found;
}

/** Sends a command to the host; a Channel among the arguments travels as its "__CHANNEL__:<id>" text. */
export async function invoke<T = unknown>(
  cmd: string,
  args: Record<string, unknown> = {},
  options?: Record<string, unknown>,
): Promise<T> {
  const wire: Record<string, unknown> = {};
  for (const [name, value] of Object.entries(args)) wire[name] = value instanceof Channel ? value.toJSON() : value;
  const target = bridge();
  return (await (options === undefined ? target.invoke(cmd, wire) : target.invoke(cmd, wire, options))) as T;
}

/** Registers a callback with the host bridge; returns its id. */
export function transformCallback(callback: (payload: unknown) => void, once = false): number {
  return bridge().transformCallback(callback, once);
}

interface ChannelPayload {
  index: number;
  message?: unknown;
  end?: boolean;
}

function isPayload(value: unknown): value is ChannelPayload {
  if (typeof value !== 'object' || value === null) return false;
  const index = (value as { index?: unknown }).index;
  return typeof index === 'number' && Number.isInteger(index) && index >= 0;
}

/** A stream of messages from the host, delivered in the order the host sent them. */
export class Channel<T = unknown> {
  readonly id: number;
  onmessage: (message: T) => void;
  private next = 0;
  private endIndex: number | undefined;
  private readonly early = new Map<number, T>();
  private closed = false;

  constructor(onmessage: (message: T) => void = () => {}) {
    this.onmessage = onmessage;
    this.id = transformCallback((payload) => this.receive(payload));
  }

  private receive(payload: unknown): void {
    if (this.closed || !isPayload(payload)) return;
    const { index } = payload;
    if (payload.end === true) {
      this.endIndex = index;
    } else if (index >= this.next && !this.early.has(index)) {
      // A repeated index would otherwise deliver the same message twice.
      this.early.set(index, payload.message as T);
    }
    while (this.next !== this.endIndex && this.early.has(this.next)) {
      const message = this.early.get(this.next) as T;
      this.early.delete(this.next);
      this.next += 1;
      this.onmessage(message);
    }
    if (this.next === this.endIndex) this.close();
  }

  private close(): void {
    this.closed = true;
    this.early.clear();
    bridge().unregisterCallback(this.id);
  }

  toJSON(): string {
    return `${CHANNEL_PREFIX}${this.id}`;
  }
}

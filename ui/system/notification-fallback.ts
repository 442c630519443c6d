/**
 * The notification of last resort on the desktop: when the host cannot show its own, the shell's
 * notification plugin shows it through its own channel. Loaded on first use.
 */
import { invoke } from './bridge';

export interface FallbackNotificationOptions {
  readonly title?: string;
  readonly body?: string;
}

/** Constructed like a page notification; constructing it sends it. */
export class PluginNotification {
  readonly title: string;
  readonly body: string | undefined;

  constructor(title: string, options: FallbackNotificationOptions = {}) {
    this.title = title;
    this.body = options.body;
    // Nothing waits for the plugin: if it fails too, there is nothing left to fall back to.
    invoke('plugin:notification|notify', { options: { ...options, title } }).catch(() => {});
  }
}

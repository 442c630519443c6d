/** Starting the program with the user's session. The desktop host keeps the entry; the page only asks. */
import { loadModule as defaultLoadModule, type ModuleLoader } from './module-loader';

export interface StartAtLogin {
  read(): Promise<boolean>;
  /** What is in force after the change; rejects when the host could not make it. */
  write(enabled: boolean): Promise<boolean>;
}

/** Why the host could not turn starting at login on, as far as the page can tell the user. */
export type StartAtLoginProblem = 'folder' | 'path' | 'program';

/**
 * The host's refusals the page knows, from its error text: a program path a login entry cannot
 * hold (a line break in a folder name), a program that is gone or cannot be run (moved or removed
 * since it started), and anything else, which is the autostart folder itself.
 */
export function startAtLoginProblem(error: unknown): StartAtLoginProblem {
  const message = error instanceof Error ? error.message : String(error);
  if (message.startsWith('set_autostart: launcher path unusable')) return 'path';
  if (message.startsWith('set_autostart: launcher missing')) return 'program';
  return 'folder';
}

export function hostStartAtLogin(load: ModuleLoader = defaultLoadModule): StartAtLogin {
  const commands = () => load(() => import('./autostart-commands'));
  return {
    read: async () => (await commands()).readAutostart(),
    write: async (enabled) => (await commands()).writeAutostart(enabled),
  };
}

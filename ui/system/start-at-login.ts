/** Starting the program with the user's session. The desktop host keeps the entry; the page only asks. */
import { loadModule as defaultLoadModule, type ModuleLoader } from './module-loader';

export interface StartAtLogin {
  read(): Promise<boolean>;
  /** What is in force after the change; rejects when the host could not make it. */
  write(enabled: boolean): Promise<boolean>;
}

export function hostStartAtLogin(load: ModuleLoader = defaultLoadModule): StartAtLogin {
  const commands = () => load(() => import('./autostart-commands'));
  return {
    read: async () => (await commands()).readAutostart(),
    write: async (enabled) => (await commands()).writeAutostart(enabled),
  };
}

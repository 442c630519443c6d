/** The desktop host's start-at-login commands. Loaded on first use: only the desktop host has them. */
import { invoke } from './bridge';

function answer(command: string, value: unknown): boolean {
  if (typeof value === 'boolean') return value;
  throw new Error(`${command}: unexpected answer ${JSON.stringify(value)}`);
}

export async function readAutostart(): Promise<boolean> {
  return answer('autostart_enabled', await invoke('autostart_enabled'));
}

/** Resolves with what the host reports after the change; rejects with its reason when it could not. */
export async function writeAutostart(enabled: boolean): Promise<boolean> {
  return answer('set_autostart', await invoke('set_autostart', { enabled }));
}

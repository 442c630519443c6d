/** The desktop host's updater and restart commands. Loaded on first use: only the desktop host has them. */
import { Channel, invoke } from './bridge';

/** What `plugin:updater|check` answers when a newer version exists. */
export interface UpdateDescription {
  rid: number;
  currentVersion: string;
  version: string;
  date?: string;
  body?: string;
  rawJson: unknown;
}

function isDescription(value: unknown): value is UpdateDescription {
  if (typeof value !== 'object' || value === null) return false;
  const { rid, version } = value as Partial<UpdateDescription>;
  return typeof rid === 'number' && Number.isInteger(rid) && typeof version === 'string' && version !== '';
}

/** The offered update, or null when there is none. An answer of any other shape is refused. */
export async function checkHostUpdate(): Promise<UpdateDescription | null> {
  const answer = await invoke('plugin:updater|check');
  if (answer === null) return null;
  if (isDescription(answer)) return answer;
  throw new Error(`plugin:updater|check: unexpected answer ${JSON.stringify(answer)}`);
}

/** Downloads, verifies and installs; progress is not shown, so the channel has no listener. */
export async function downloadAndInstall(rid: number): Promise<void> {
  await invoke('plugin:updater|download_and_install', { onEvent: new Channel(), rid });
}

/** Starts the program anew; on success the page goes with the process and this never settles. */
export async function restartHost(): Promise<void> {
  await invoke('plugin:process|restart');
}

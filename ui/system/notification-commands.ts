/** The desktop host's notification commands. Loaded on first use: only the desktop host has them. */
import { invoke } from './bridge';

/** What the host reports; it never answers "default" or "unsupported". */
export type HostPermission = 'granted' | 'denied';

export type PermissionCommand = 'notification_permission' | 'request_notification_permission';

/**
 * True when the system accepted the notification. `persistent`: it stays until the user answers
 * it; `action`: the label of a button that brings the window up.
 */
export async function showHostNotification(
  title: string,
  body: string,
  persistent: boolean,
  action?: string,
): Promise<boolean> {
  return (await invoke<boolean>('show_notification', { title, body, persistent, ...(action ? { action } : {}) })) === true;
}

export async function closeHostNotification(): Promise<void> {
  await invoke('close_notification');
}

/** Reads the permission; an answer outside the two known ones is refused rather than stored. */
export async function readHostPermission(command: PermissionCommand): Promise<HostPermission> {
  const answer = await invoke(command);
  if (answer === 'granted' || answer === 'denied') return answer;
  throw new Error(`${command}: unexpected answer ${JSON.stringify(answer)}`);
}

/** Opens an address through the desktop host; it allows only the system-settings addresses. */
import { invoke } from './bridge';

export async function openUrl(url: string): Promise<void> {
  await invoke('plugin:opener|open_url', { url });
}

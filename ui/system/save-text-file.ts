/**
 * Saving a text file the user asked for. In the desktop host the host opens the desktop's save
 * dialog and writes the file itself: the page hands over a suggested name and the text, never a
 * path. In a plain browser the text becomes a download.
 */
import { invoke } from './bridge';
import type { HostKind } from './host-kind';

/** `downloaded`: handed to the browser, which tells the user itself. */
export type SaveOutcome = 'saved' | 'cancelled' | 'downloaded';

export async function saveTextFile(hostKind: HostKind, suggestedName: string, text: string, type = 'text/csv'): Promise<SaveOutcome> {
  if (hostKind === 'desktop') {
    let answer: unknown;
    try {
      answer = await invoke('save_text_file', { suggested_name: suggestedName, text });
    } catch (error) {
      // The user reads the reason; the command's name in front of it means nothing to them.
      const message = error instanceof Error ? error.message : String(error);
      throw new Error(message.replace(/^save_text_file: /, ''));
    }
    if (answer === 'saved' || answer === 'cancelled') return answer;
    throw new Error(`save_text_file: unexpected answer ${JSON.stringify(answer)}`);
  }
  const url = URL.createObjectURL(new Blob([text], { type: `${type};charset=utf-8` }));
  try {
    const link = document.createElement('a');
    link.href = url;
    link.download = suggestedName;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
  } finally {
    // Some browsers read the blob after the click returns; it is let go once they surely have.
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
  }
  return 'downloaded';
}

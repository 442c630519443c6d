/**
 * Saving a text file the user asked for. In the desktop host the host opens the desktop's save
 * dialog and writes the file itself: the page hands over a suggested name and the text, never a
 * path. In a plain browser the text becomes a download.
 */
import { invoke } from './bridge';
import type { HostKind } from './host-kind';

/** `downloaded`: handed to the browser, which tells the user itself. */
export type SaveOutcome = 'saved' | 'cancelled' | 'downloaded';

/**
 * What went wrong, as far as the page can tell the user in their own language: `notChanged`
 * (the host wrote nothing over the chosen file), `tooLarge`, `busy` (another save dialog is
 * open), or `other`. The host's own words stay in `detail`, for a closer look.
 */
export type SaveFailureKind = 'notChanged' | 'tooLarge' | 'busy' | 'other';

export class SaveFailure extends Error {
  constructor(
    readonly kind: SaveFailureKind,
    readonly detail: string,
  ) {
    super(detail);
    this.name = 'SaveFailure';
  }
}

/** Sorts a failed save by the host's reason, which is English and meant for logs. */
export function saveFailureKind(reason: string): SaveFailureKind {
  if (/\bthe file was not changed\b/.test(reason)) return 'notChanged';
  if (/\bmessage too large\b|\btoo long\b/.test(reason)) return 'tooLarge';
  if (/\ba save dialog is already open\b/.test(reason)) return 'busy';
  return 'other';
}

export async function saveTextFile(hostKind: HostKind, suggestedName: string, text: string, type = 'text/csv'): Promise<SaveOutcome> {
  if (hostKind === 'desktop') {
    let answer: unknown;
    try {
      answer = await invoke('save_text_file', { suggested_name: suggestedName, text });
    } catch (error) {
      // The command's name in front of the reason means nothing to the user.
      const message = (error instanceof Error ? error.message : String(error)).replace(/^save_text_file: /, '');
      throw new SaveFailure(saveFailureKind(message), message);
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

import { describe, expect, it } from 'vitest';
import { saveFailureKind } from './save-text-file';

describe('saveFailureKind', () => {
  it.each([
    ['the file was not changed: cannot write: File too large', 'notChanged'],
    ['the file was not changed: not a file on this computer', 'notChanged'],
    ['message too large for save_text_file (72117 bytes, at most 65536)', 'tooLarge'],
    ['message too large (68157441 bytes)', 'tooLarge'],
    ['a save dialog is already open', 'busy'],
    ['saving files is not available here', 'other'],
    ['', 'other'],
  ] as const)('%s → %s', (reason, kind) => {
    expect(saveFailureKind(reason)).toBe(kind);
  });
});

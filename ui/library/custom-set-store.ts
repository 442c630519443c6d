/**
 * The user's custom sets in storage. Every operation starts from what is stored, so a change
 * whose write failed drops out at the next one instead of living on in memory.
 */
import { damagedKey, STORE_KEYS, type LocalStore } from '../core/local-store';
import { readCustomSets, toStoredSet, type CustomSet } from './exercise-sets';

export type CustomSetStorage = Pick<LocalStore, 'loadCustomSets' | 'saveCustomSets'> &
  Partial<Pick<LocalStore, 'readText' | 'writeText'>>;

// A damaged stored list gives back only the records that read as sets, not the pieces of one.
const isSetRecord = (raw: unknown) => readCustomSets([raw]).length > 0;

const idOf = (raw: unknown): unknown =>
  typeof raw === 'object' && raw !== null ? (raw as { id?: unknown }).id : undefined;

/** Whether rewriting a stored set from what the reader made of it would lose entries it dropped. */
function losesEntries(raw: unknown): boolean {
  const entries = typeof raw === 'object' && raw !== null ? (raw as { exercises?: unknown }).exercises : undefined;
  if (!Array.isArray(entries)) return false;
  return (readCustomSets([raw])[0]?.exercises.length ?? 0) < entries.length;
}

export class CustomSetStore {
  constructor(private readonly storage: CustomSetStorage) {}

  readAll(): CustomSet[] {
    return readCustomSets(this.storage.loadCustomSets(isSetRecord));
  }

  /**
   * Replaces the stored set with the same id in place, or appends it; returns the new list.
   * When the stored record held entries this build could not read, the list's text is kept
   * aside under a stamped key first, as for a damaged list.
   */
  save(set: CustomSet, now: number = Date.now()): CustomSet[] {
    const stored = this.storage.loadCustomSets(isSetRecord);
    const record = toStoredSet(set);
    const index = stored.findIndex((raw) => idOf(raw) === set.id);
    if (index >= 0 && losesEntries(stored[index]) && this.storage.writeText) {
      const text = this.storage.readText?.(STORE_KEYS.customSets) ?? JSON.stringify(stored);
      this.storage.writeText(damagedKey(STORE_KEYS.customSets, now), text);
    }
    // Records this build cannot read stay in storage as they are; only the saved one is rewritten.
    const next = index < 0 ? [...stored, record] : stored.map((raw, i) => (i === index ? record : raw));
    this.storage.saveCustomSets(next as object[]);
    return readCustomSets(next);
  }

  /** Drops every stored set with that id; returns the new list. */
  remove(id: string): CustomSet[] {
    const next = this.storage.loadCustomSets(isSetRecord).filter((raw) => idOf(raw) !== id);
    this.storage.saveCustomSets(next as object[]);
    return readCustomSets(next);
  }
}

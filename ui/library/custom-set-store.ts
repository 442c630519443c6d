/**
 * The user's custom sets in storage. Every operation starts from what is stored, so a change
 * whose write failed drops out at the next one instead of living on in memory.
 */
import type { LocalStore } from '../core/local-store';
import { readCustomSets, toStoredSet, type CustomSet } from './exercise-sets';

export type CustomSetStorage = Pick<LocalStore, 'loadCustomSets' | 'saveCustomSets'>;

// A damaged stored list gives back only the records that read as sets, not the pieces of one.
const isSetRecord = (raw: unknown) => readCustomSets([raw]).length > 0;

const idOf = (raw: unknown): unknown =>
  typeof raw === 'object' && raw !== null ? (raw as { id?: unknown }).id : undefined;

export class CustomSetStore {
  constructor(private readonly storage: CustomSetStorage) {}

  readAll(): CustomSet[] {
    return readCustomSets(this.storage.loadCustomSets(isSetRecord));
  }

  /** Replaces the stored set with the same id in place, or appends it; returns the new list. */
  save(set: CustomSet): CustomSet[] {
    const stored = this.storage.loadCustomSets(isSetRecord);
    const record = toStoredSet(set);
    const index = stored.findIndex((raw) => idOf(raw) === set.id);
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

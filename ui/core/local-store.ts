/**
 * The one persistence of the UI: fixed keys in the page's key/value storage.
 *
 * Every read falls back silently and every write swallows its failure, so a
 * storage that is absent, full, disabled or holding garbage never breaks the
 * caller: the owner goes on with its value in memory and the next write
 * repairs what is stored.
 */
import { readListText, type RecordCheck } from './stored-list';

/** What the store needs of a key/value storage. Any method may throw. */
export interface StorageBackend {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  /** Every key held; without it, copies kept aside are never pruned. */
  keys?(): string[];
  removeItem?(key: string): void;
}

export const STORE_KEYS = {
  settings: 'lb.settings',
  stats: 'lb.stats',
  customSets: 'lb.customSets',
  timer: 'lb.timer',
  currentExercise: 'lb.currentExercise',
  seriesStart: 'lb.seriesStart',
  userExercises: 'lb.userExercises',
  updateDismissed: 'lb.updateDismissed',
  closedToTrayTold: 'lb.closedToTrayTold',
} as const;

export type StoreKey = (typeof STORE_KEYS)[keyof typeof STORE_KEYS];

/** A JSON object as read from storage: its fields are still unchecked. */
export type StoredObject = Record<string, unknown>;

interface StorageLike {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  readonly length?: number;
  key?(index: number): string | null;
  removeItem?(key: string): void;
}

/**
 * The page's `localStorage`, looked up on every call: merely touching the
 * property throws in some sandboxed or privacy modes, and it may not exist at
 * all (tests, other hosts). Reads answer null and writes do nothing then.
 */
export const pageStorage: StorageBackend = {
  getItem(key) {
    try {
      return pageLocalStorage()?.getItem(key) ?? null;
    } catch {
      return null;
    }
  },
  setItem(key, value) {
    try {
      pageLocalStorage()?.setItem(key, value);
    } catch {
      // Full or disabled storage: the caller keeps its value in memory.
    }
  },
  keys() {
    try {
      const storage = pageLocalStorage();
      const keys: string[] = [];
      const count = storage?.length ?? 0;
      for (let i = 0; i < count; i++) {
        const key = storage?.key?.(i);
        if (typeof key === 'string') keys.push(key);
      }
      return keys;
    } catch {
      return [];
    }
  },
  removeItem(key) {
    try {
      pageLocalStorage()?.removeItem?.(key);
    } catch {
      // What cannot be removed stays; it is only an old copy.
    }
  },
};

function pageLocalStorage(): StorageLike | undefined {
  const storage = (globalThis as { localStorage?: unknown }).localStorage;
  if (typeof storage !== 'object' || storage === null) return undefined;
  const candidate = storage as Partial<StorageLike>;
  return typeof candidate.getItem === 'function' && typeof candidate.setItem === 'function'
    ? (storage as StorageLike)
    : undefined;
}

/** A storage that lives only as long as the object, for tests and for hosts without page storage. */
export class MemoryStorage implements StorageBackend {
  readonly items = new Map<string, string>();

  constructor(initial: Record<string, string> = {}) {
    for (const [key, value] of Object.entries(initial)) this.items.set(key, value);
  }

  getItem(key: string): string | null {
    return this.items.get(key) ?? null;
  }

  setItem(key: string, value: string): void {
    this.items.set(key, value);
  }

  keys(): string[] {
    return [...this.items.keys()];
  }

  removeItem(key: string): void {
    this.items.delete(key);
  }
}

/** How many copies of damaged text each key keeps aside, the newest ones. */
export const DAMAGED_COPIES = 3;

/** The key a damaged value of `key` is kept under, stamped with the moment it was put aside. */
export const damagedKey = (key: string, now: number): string => `${key}.damaged-${new Date(now).toISOString()}`;

function isObject(value: unknown): value is StoredObject {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export class LocalStore {
  constructor(private readonly backend: StorageBackend = pageStorage) {}

  /**
   * The decoded value under `key`, or `fallback` when the key is absent, the
   * text is empty or not JSON, or the storage cannot be read. A stored JSON
   * `null` comes back as `null`. The value is whatever was stored: owners check
   * its shape.
   */
  readJson(key: string, fallback: unknown): unknown {
    const text = this.readText(key);
    if (text === null || text === '') return fallback;
    try {
      return JSON.parse(text) as unknown;
    } catch {
      return fallback;
    }
  }

  /** Stores the JSON text of `value`; every failure is swallowed. */
  writeJson(key: string, value: unknown): void {
    let text: string | undefined;
    try {
      text = JSON.stringify(value);
    } catch {
      return;
    }
    // `undefined` and functions have no JSON text; storing "undefined" would only plant garbage.
    if (text === undefined) return;
    this.writeText(key, text);
  }

  /** Raw text under `key`; a storage that cannot be read counts as an absent value. */
  readText(key: string): string | null {
    try {
      const text = this.backend.getItem(key);
      return typeof text === 'string' ? text : null;
    } catch {
      return null;
    }
  }

  /** Stores raw text; a failed write counts as done. */
  writeText(key: string, text: string): void {
    try {
      this.backend.setItem(key, text);
    } catch {
      // The owner keeps its value in memory and writes it whole again at its next change.
    }
  }

  // Typed accessors. Reads only check the outer JSON shape: a value of the
  // wrong kind (an array where an object belongs, a number where a string
  // belongs, JSON null) counts as absent. Each owner checks the fields.

  /** The stored settings object; `{}` when there is none, for the owner to merge over its defaults. */
  loadSettings(): StoredObject {
    const value = this.readJson(STORE_KEYS.settings, {});
    return isObject(value) ? value : {};
  }

  saveSettings(settings: object): void {
    this.writeJson(STORE_KEYS.settings, settings);
  }

  /** The stored timer record, or `null`. */
  loadTimerState(): StoredObject | null {
    const value = this.readJson(STORE_KEYS.timer, null);
    return isObject(value) ? value : null;
  }

  saveTimerState(state: object): void {
    this.writeJson(STORE_KEYS.timer, state);
  }

  // The lists the user built. A list whose text is damaged reads as the records that still
  // parse (`accept` picks the owner's own), and the first write over it keeps the text aside.

  /** The stored exercise log, oldest first; its entries are unchecked. */
  loadLog(accept?: RecordCheck): unknown[] {
    return this.readList(STORE_KEYS.stats, accept);
  }

  saveLog(entries: readonly object[]): void {
    this.writeList(STORE_KEYS.stats, entries);
  }

  /** The stored custom sets; unchecked. */
  loadCustomSets(accept?: RecordCheck): unknown[] {
    return this.readList(STORE_KEYS.customSets, accept);
  }

  saveCustomSets(sets: readonly object[]): void {
    this.writeList(STORE_KEYS.customSets, sets);
  }

  /** The stored user exercises, newest first; unchecked. */
  loadUserExercises(accept?: RecordCheck): unknown[] {
    return this.readList(STORE_KEYS.userExercises, accept);
  }

  saveUserExercises(exercises: readonly object[]): void {
    this.writeList(STORE_KEYS.userExercises, exercises);
  }

  /**
   * Makes `key` safe to write over: text there that is not a JSON list is copied to a
   * `damagedKey` first (the oldest copies beyond `DAMAGED_COPIES` go). False when that copy
   * could not be stored: the caller must then leave the damaged text where it is.
   */
  keepDamagedAside(key: string, now: number = Date.now()): boolean {
    const text = this.readText(key);
    if (!readListText(text, () => false).damaged) return true;
    const aside = damagedKey(key, now);
    this.writeText(aside, text!);
    if (this.readText(aside) !== text) return false;
    try {
      const prefix = `${key}.damaged-`;
      const copies = (this.backend.keys?.() ?? []).filter((k) => k.startsWith(prefix)).sort();
      for (const old of copies.slice(0, Math.max(0, copies.length - DAMAGED_COPIES))) this.backend.removeItem?.(old);
    } catch {
      // Old copies that cannot be listed or removed only take room.
    }
    return true;
  }

  /** The id of the current set entry, or `null`. */
  loadCurrentExercise(): string | null {
    return this.readString(STORE_KEYS.currentExercise);
  }

  saveCurrentExercise(entryId: string): void {
    this.writeJson(STORE_KEYS.currentExercise, entryId);
  }

  /** The series start as stored (an ISO 8601 UTC text), or `null`; the owner parses it. */
  loadSeriesStart(): string | null {
    return this.readString(STORE_KEYS.seriesStart);
  }

  saveSeriesStart(isoTime: string): void {
    this.writeJson(STORE_KEYS.seriesStart, isoTime);
  }

  /** The id of the hidden update offer; plain text, not JSON. */
  loadUpdateDismissed(): string | null {
    return this.readText(STORE_KEYS.updateDismissed);
  }

  saveUpdateDismissed(offerId: string): void {
    this.writeText(STORE_KEYS.updateDismissed, offerId);
  }

  private readList(key: StoreKey, accept?: RecordCheck): unknown[] {
    return readListText(this.readText(key), accept).list;
  }

  private writeList(key: StoreKey, list: readonly object[]): void {
    if (this.keepDamagedAside(key)) this.writeJson(key, list);
  }

  private readString(key: StoreKey): string | null {
    const value = this.readJson(key, null);
    return typeof value === 'string' ? value : null;
  }
}

/** The store over the page's storage, shared by the whole UI. */
export const localStore = new LocalStore();

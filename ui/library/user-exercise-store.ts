/**
 * The user's own exercises: read once, kept in memory, shared by every view that shows them.
 * The one store that tells its subscribers about changes.
 */
import { localStore, type LocalStore } from '../core/local-store';
import { readUserExercises, toStoredUserExercise, type UserExercise } from './user-exercises';

export type UserExerciseStorage = Pick<LocalStore, 'loadUserExercises' | 'saveUserExercises'>;

// A damaged stored list gives back only the records that read as exercises, not the pieces of one.
const isExerciseRecord = (raw: unknown) => readUserExercises([raw]).length > 0;

const idOf = (raw: unknown): unknown =>
  typeof raw === 'object' && raw !== null ? (raw as { id?: unknown }).id : undefined;

export class UserExerciseStore {
  // What storage holds, records this build cannot use included: they are written back untouched.
  private stored: unknown[];
  private current: readonly UserExercise[];
  private listeners: Array<() => void> = [];

  constructor(private readonly storage: UserExerciseStorage) {
    this.stored = storage.loadUserExercises(isExerciseRecord);
    this.current = readUserExercises(this.stored);
  }

  /** The same list object until the next change, so a view can tell a change by identity. */
  list(): readonly UserExercise[] {
    return this.current;
  }

  find(id: string): UserExercise | undefined {
    return this.current.find((exercise) => exercise.id === id);
  }

  /** Listeners are called in the order they subscribed, synchronously, after each change. */
  subscribe(listener: () => void): () => void {
    const entry = () => listener();
    this.listeners = [...this.listeners, entry];
    return () => {
      this.listeners = this.listeners.filter((other) => other !== entry);
    };
  }

  /** Replaces the exercise with the same id in place, or puts a new one first. */
  save(exercise: UserExercise): void {
    const record = toStoredUserExercise(exercise);
    const index = this.stored.findIndex((raw) => idOf(raw) === exercise.id);
    this.change(index < 0 ? [record, ...this.stored] : this.stored.map((raw, i) => (i === index ? record : raw)));
  }

  remove(id: string): void {
    if (!this.stored.some((raw) => idOf(raw) === id)) return;
    this.change(this.stored.filter((raw) => idOf(raw) !== id));
  }

  private change(stored: unknown[]): void {
    this.stored = stored;
    this.current = readUserExercises(stored);
    this.storage.saveUserExercises(stored as object[]);
    // A view that closes during the round (and unsubscribes) is not called after it left.
    for (const listener of this.listeners) if (this.listeners.includes(listener)) listener();
  }
}

let shared: UserExerciseStore | undefined;

/** The store the whole UI shares; it reads the stored list the first time it is asked for. */
export function userExerciseStore(): UserExerciseStore {
  shared ??= new UserExerciseStore(localStore);
  return shared;
}

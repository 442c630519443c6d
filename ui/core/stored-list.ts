/**
 * Reading back a stored list whose text no longer parses. One bad byte in a years-long list
 * must not cost every record around it: the records are objects, and each of them that still
 * parses on its own is worth keeping.
 */

/** Whether a salvaged value is one of the owner's records. */
export type RecordCheck = (value: unknown) => boolean;

export const isPlainObject: RecordCheck = (value) =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** Where the object starting at `start` (a `{`) ends, past its `}`; -1 when it never closes. */
function objectEnd(text: string, start: number): number {
  let depth = 0;
  let inString = false;
  for (let i = start; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (inString) {
      if (c === 92 /* \ */) i++;
      else if (c === 34 /* " */) inString = false;
    } else if (c === 34) {
      inString = true;
    } else if (c === 123 /* { */) {
      depth++;
    } else if (c === 125 /* } */) {
      depth--;
      if (depth === 0) return i + 1;
    }
  }
  return -1;
}

/**
 * The records that can still be read out of damaged list text, in their order. Each object
 * that parses and passes `accept` is taken whole; from one that does not, the search goes on
 * at the next brace, so a damaged record (even one that lost its closing brace) costs only
 * itself, never the records after it.
 */
export function salvageRecords(text: string, accept: RecordCheck = isPlainObject): unknown[] {
  const found: unknown[] = [];
  let from = text.indexOf('{');
  while (from >= 0) {
    const end = objectEnd(text, from);
    let next = from + 1;
    if (end > 0) {
      try {
        const value: unknown = JSON.parse(text.slice(from, end));
        if (accept(value)) {
          found.push(value);
          next = end;
        }
      } catch {
        // Damaged: its inner braces may still hold records.
      }
    }
    from = text.indexOf('{', next);
  }
  return found;
}

/** Stored list text as a list: the parsed array, or what `salvageRecords` finds; `damaged` says which. */
export function readListText(
  text: string | null,
  accept: RecordCheck = isPlainObject,
): { list: unknown[]; damaged: boolean } {
  if (text === null || text.trim() === '') return { list: [], damaged: false };
  try {
    const value: unknown = JSON.parse(text);
    if (Array.isArray(value)) return { list: value as unknown[], damaged: false };
  } catch {
    // Not JSON at all: salvaged below.
  }
  return { list: salvageRecords(text, accept), damaged: true };
}

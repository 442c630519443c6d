// A desktop a test starts is made of programs from Debian's packages; one that is missing fails
// the start with the packages to install, rather than a test far down the line.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';

function found(tool: string): boolean {
  const candidates = tool.includes('/') ? [tool] : (process.env.PATH ?? '').split(delimiter).map((dir) => join(dir, tool));
  return candidates.some((path) => {
    try {
      accessSync(path, constants.X_OK);
      return true;
    } catch {
      return false;
    }
  });
}

/** Throws, naming each missing program and its Debian package, when any of `tools` (program → package) is missing. */
export function requireTools(what: string, tools: Record<string, string>, hint = ''): void {
  const missing = Object.entries(tools).filter(([tool]) => !found(tool));
  if (missing.length) {
    throw new Error(`${what} needs ${missing.map(([tool, pkg]) => `${tool} (Debian: ${pkg})`).join(', ')}${hint}`);
  }
}

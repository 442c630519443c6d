// Build-time pieces of the UI bundle that are not source code: the build id and the
// files from ui/public that are served exactly as they are.
import { execFileSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Plugin } from 'vite';

export const APP_VERSION = '0.1.4';

/** A short id that names one build; the commit when the tree is clean, random otherwise. */
export function makeBuildId(repoDir: string): string {
  try {
    const dirty = execFileSync('git', ['status', '--porcelain', '--untracked-files=no'], {
      cwd: repoDir,
      stdio: ['ignore', 'pipe', 'ignore'],
    }).toString().trim();
    if (dirty === '') {
      return execFileSync('git', ['rev-parse', '--short=7', 'HEAD'], {
        cwd: repoDir,
        stdio: ['ignore', 'pipe', 'ignore'],
      }).toString().trim();
    }
  } catch {
    // Not a checkout (a source archive): fall through to a random id.
  }
  return randomBytes(4).toString('hex').slice(0, 7);
}

export function versionJson(version: string, build: string): string {
  return `${JSON.stringify({ version, build })}\n`;
}

/**
 * Copies every file of the public folder except the page itself into the bundle and writes
 * version.json with this build's id, so the id the page reports and the file agree.
 */
export function appFiles(publicDir: string, buildId: string): Plugin {
  return {
    name: 'limberly-app-files',
    apply: 'build',
    generateBundle() {
      for (const name of readdirSync(publicDir)) {
        if (name === 'index.html') continue;
        const source =
          name === 'version.json' ? versionJson(APP_VERSION, buildId) : readFileSync(join(publicDir, name));
        this.emitFile({ type: 'asset', fileName: name, source });
      }
    },
  };
}

import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { makeBuildId, versionJson } from './app-files';

describe('build id', () => {
  it('is seven hex digits outside a checkout', () => {
    const dir = mkdtempSync(join(tmpdir(), 'lb-'));
    writeFileSync(join(dir, 'x'), 'x');
    expect(makeBuildId(dir)).toMatch(/^[0-9a-f]{7}$/);
  });

  it('is written into version.json as given', () => {
    expect(JSON.parse(versionJson('0.1.4', '7e94e2b'))).toEqual({ version: '0.1.4', build: '7e94e2b' });
  });
});

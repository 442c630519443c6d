import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';

const css = readFileSync(new URL('./tokens.css', import.meta.url), 'utf8');

/** The custom properties declared in the first rule after `selector`. */
function tokensOf(selector: string): Map<string, string> {
  const at = css.indexOf(selector);
  expect(at, selector).toBeGreaterThanOrEqual(0);
  const body = css.slice(css.indexOf('{', at) + 1, css.indexOf('}', at));
  return new Map([...body.matchAll(/(--[\w-]+)\s*:\s*([^;]+);/g)].map((m) => [m[1]!, m[2]!.trim()]));
}

describe('theme tokens', () => {
  const light = tokensOf(':root {');
  const forcedDark = tokensOf(":root[data-theme='dark'] {");
  const systemDark = tokensOf(":root:not([data-theme='light']) {");

  it('gives a system-dark page exactly the dark of a forced dark theme', () => {
    expect(systemDark).toEqual(forcedDark);
  });

  it('only overrides tokens the light theme defines', () => {
    for (const name of forcedDark.keys()) expect(light.has(name), name).toBe(true);
  });

  // The body figure draws with these and has no fallback of its own.
  it.each(['--muscle', '--stretch', '--joint', '--text'])('defines %s for both themes', (name) => {
    expect(light.get(name)).toMatch(/^#[0-9a-f]{3,8}$/);
    expect(forcedDark.get(name)).toMatch(/^#[0-9a-f]{3,8}$/);
  });
});

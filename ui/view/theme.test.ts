// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import type { Theme } from '../core/settings';
import { applyTheme } from './theme';

describe('applyTheme', () => {
  it.each<[Theme, string | null]>([
    ['light', 'light'],
    ['dark', 'dark'],
    ['auto', null],
  ])('%s leaves data-theme at %s, whatever was there before', (theme, expected) => {
    const root = document.documentElement;
    for (const before of [null, 'light', 'dark']) {
      if (before === null) root.removeAttribute('data-theme');
      else root.setAttribute('data-theme', before);
      applyTheme(theme);
      expect(root.getAttribute('data-theme')).toBe(expected);
    }
  });

  it('treats a value it does not know as auto rather than forcing a theme', () => {
    const root = document.createElement('html');
    root.setAttribute('data-theme', 'dark');
    applyTheme('sepia' as Theme, root);
    expect(root.hasAttribute('data-theme')).toBe(false);
  });
});

import type { Theme } from '../core/settings';

/** The element whose `data-theme` attribute the stylesheet reads. */
export interface ThemeRoot {
  setAttribute(name: string, value: string): void;
  removeAttribute(name: string): void;
}

/**
 * Puts the theme on the document: `light` and `dark` are forced through `data-theme`; `auto`
 * leaves the attribute off, so the stylesheet follows the system's preference by itself.
 * Anything else counts as `auto`, so a stray value can never leave the page half-themed.
 */
export function applyTheme(theme: Theme, root: ThemeRoot = document.documentElement): void {
  if (theme === 'light' || theme === 'dark') root.setAttribute('data-theme', theme);
  else root.removeAttribute('data-theme');
}

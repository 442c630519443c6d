// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Theme } from '../core/settings';
import { en } from '../locales/en';
import type { TextKey } from '../locales/localizer';
import { ThemeSwitch } from './theme-switch';

const translate = (key: TextKey) => {
  const [group, name] = key.split('.') as ['theme', keyof typeof en.theme];
  return group === 'theme' ? en.theme[name] : key;
};

afterEach(cleanup);

describe('ThemeSwitch', () => {
  it.each<Theme>(['auto', 'light', 'dark'])('with %s chosen, marks that button only', (theme) => {
    render(<ThemeSwitch theme={theme} onSelect={() => {}} translate={translate} />);
    const group = screen.getByRole('group', { name: 'Theme' });
    expect(group.className).toBe('lang-switch theme-switch');
    const buttons = screen.getAllByRole('button');
    expect(buttons.map((b) => [b.getAttribute('aria-label'), b.dataset.tip, b.getAttribute('aria-pressed')])).toEqual([
      ['Match system', 'Match system', String(theme === 'auto')],
      ['Light theme', 'Light theme', String(theme === 'light')],
      ['Dark theme', 'Dark theme', String(theme === 'dark')],
    ]);
    expect(buttons.filter((b) => b.classList.contains('active'))).toEqual([
      screen.getByRole('button', { name: en.theme[theme] }),
    ]);
    for (const b of buttons) expect(b.querySelector('svg')?.getAttribute('aria-hidden')).toBe('true');
  });

  it('hands the pressed theme to its owner, the current one included', () => {
    const onSelect = vi.fn();
    render(<ThemeSwitch theme="light" onSelect={onSelect} translate={translate} />);
    fireEvent.click(screen.getByRole('button', { name: 'Dark theme' }));
    fireEvent.click(screen.getByRole('button', { name: 'Light theme' }));
    expect(onSelect.mock.calls).toEqual([['dark'], ['light']]);
  });
});

// @vitest-environment happy-dom
import { fireEvent, render, screen } from '@testing-library/preact';
import { describe, expect, it } from 'vitest';
import { LocalStore, MemoryStorage } from '../core/local-store';
import { LanguageSwitch } from './language-switch';
import type { Localizer } from './localizer';
import { LANGUAGE_KEY, languageStoreOf, setUpLocalizer } from './localizer-setup';
import { useLanguage } from './use-language';

function Header({ localizer }: { localizer: Localizer }) {
  useLanguage(localizer);
  return (
    <header>
      <p>{localizer.translate('app.tagline')}</p>
      <LanguageSwitch
        languages={localizer.languages}
        current={localizer.tableLanguage}
        onSelect={(code) => localizer.setLanguage(code)}
      />
    </header>
  );
}

describe('LanguageSwitch', () => {
  it('marks the table language and switches every text, the stored choice and the document language at once', () => {
    const storage = new MemoryStorage();
    document.documentElement.lang = 'en';
    const localizer = setUpLocalizer({
      store: languageStoreOf(new LocalStore(storage)),
      navigator: { languages: ['ru-RU', 'en-US'] },
      document,
      exerciseTexts: () => ({}),
    });
    render(<Header localizer={localizer} />);

    const group = screen.getByRole('group', { name: 'Language' });
    expect(group.className).toBe('lang-switch');
    const buttons = screen.getAllByRole('button');
    expect(buttons.map((b) => [b.textContent, b.dataset.tip, b.className])).toEqual([
      ['EN', 'English', ''],
      ['RU', 'Русский', 'active'],
    ]);
    expect([storage.getItem(LANGUAGE_KEY), document.documentElement.lang]).toEqual(['ru-RU', 'ru']);
    screen.getByText('Встань, подвигайся, возвращайся к работе.');

    fireEvent.click(screen.getByRole('button', { name: 'EN' }));

    expect([storage.getItem(LANGUAGE_KEY), document.documentElement.lang]).toEqual(['en', 'en']);
    screen.getByText('Get up, move, get back to work.');
    expect(screen.getByRole('button', { name: 'EN', pressed: true }).className).toBe('active');
    expect(screen.getByRole('button', { name: 'RU', pressed: false }).className).toBe('');
  });
});

// @vitest-environment happy-dom
import { cleanup, render, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it } from 'vitest';
import { setUpLocalizer } from '../locales/localizer-setup';
import { DataFolderBanner, readDataFolderProblem } from './data-folder-banner';

afterEach(cleanup);

const hostAnswering = (answer: () => Promise<unknown>) => ({
  __LIMBERLY_BRIDGE__: { invoke: answer, transformCallback: () => 0, unregisterCallback: () => {} },
});

describe('readDataFolderProblem', () => {
  it.each<[string, object, unknown]>([
    ['no desktop host', {}, null],
    ['a writable folder', hostAnswering(async () => null), null],
    ['a host without the command', hostAnswering(async () => Promise.reject(new Error('unknown command'))), null],
    ['a malformed answer', hostAnswering(async () => ({ path: 3 })), null],
    ['an unwritable folder', hostAnswering(async () => ({ path: '/p', reason: 'Read-only file system' })), { path: '/p', reason: 'Read-only file system' }],
  ])('%s', async (_, scope, expected) => {
    expect(await readDataFolderProblem(scope)).toEqual(expected);
  });
});

describe('DataFolderBanner', () => {
  it.each([
    ['en', "Limberly can't write to its data folder /home/u/.local/share/limberly (Read-only file system). Changes you make now will not be kept."],
    ['ru', 'Limberly не может записывать в папку данных /home/u/.local/share/limberly (Read-only file system). Изменения, сделанные сейчас, не сохранятся.'],
  ])('names the folder and the reason (%s)', async (language, text) => {
    const localizer = setUpLocalizer({ store: null, navigator: { languages: [language] }, exerciseTexts: () => ({}) });
    render(
      <DataFolderBanner
        localizer={localizer}
        read={async () => ({ path: '/home/u/.local/share/limberly', reason: 'Read-only file system' })}
      />,
    );
    expect((await screen.findByRole('alert')).textContent).toBe(text);
  });

  it('shows nothing while the folder takes writes', async () => {
    const localizer = setUpLocalizer({ store: null, navigator: { languages: ['en'] }, exerciseTexts: () => ({}) });
    let answered!: () => void;
    const done = new Promise<void>((resolve) => (answered = resolve));
    const { container } = render(
      <DataFolderBanner
        localizer={localizer}
        read={async () => {
          answered();
          return null;
        }}
      />,
    );
    await done;
    expect(container.innerHTML).toBe('');
  });
});

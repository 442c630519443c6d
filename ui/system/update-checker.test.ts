import { describe, expect, it, vi } from 'vitest';
import { LocalStore, MemoryStorage, STORE_KEYS } from '../core/local-store';
import type { ModuleLoader } from './module-loader';
import { checkForUpdate, dismissUpdate, isDismissed, type UpdateOffer } from './update-checker';

vi.mock('./bridge', () => ({
  invoke: vi.fn(),
  Channel: class {
    toJSON() {
      return '__CHANNEL__:1';
    }
  },
}));
const { invoke } = await import('./bridge');
const invokeMock = vi.mocked(invoke);
const load: ModuleLoader = (loader) => loader();

const description = { rid: 3, currentVersion: '0.1.4', version: '0.1.5', rawJson: {} };

describe('checkForUpdate on the desktop', () => {
  it('offers what the host offers, and installs then restarts', async () => {
    invokeMock.mockReset().mockResolvedValueOnce(description).mockResolvedValue(null);
    const offer = await checkForUpdate({ hostKind: 'desktop', loadModule: load });
    expect(offer).toMatchObject({ kind: 'install', id: '0.1.5' });
    await offer!.install!();
    expect(invokeMock.mock.calls.map(([cmd, args]) => [cmd, args && JSON.parse(JSON.stringify(args))])).toEqual([
      ['plugin:updater|check', undefined],
      ['plugin:updater|download_and_install', { onEvent: '__CHANNEL__:1', rid: 3 }],
      ['plugin:process|restart', undefined],
    ]);
  });

  it.each<[string, () => void]>([
    ['null', () => invokeMock.mockResolvedValue(null)],
    ['a rejection', () => invokeMock.mockRejectedValue(new Error('plugin:updater|check: timed out'))],
    ['an answer of another shape', () => invokeMock.mockResolvedValue({ version: 5 })],
  ])('is no offer for %s', async (_, answer) => {
    invokeMock.mockReset();
    answer();
    await expect(checkForUpdate({ hostKind: 'desktop', loadModule: load })).resolves.toBeUndefined();
  });

  it('does not restart when the install fails', async () => {
    invokeMock.mockReset().mockResolvedValueOnce(description).mockRejectedValueOnce(new Error('signature'));
    const offer = await checkForUpdate({ hostKind: 'desktop', loadModule: load });
    await expect(offer!.install!()).rejects.toThrow('signature');
    expect(invokeMock).toHaveBeenCalledTimes(2);
  });
});

describe('checkForUpdate in a plain browser', () => {
  const site = (status: number, body: unknown) =>
    vi.fn(async () => ({ ok: status >= 200 && status < 300, status, json: async () => body }));

  it('offers a reload for another build, fetched past every cache', async () => {
    const fetch = site(200, { version: '0.1.4', build: 'abc1234' });
    await expect(checkForUpdate({ hostKind: 'web', fetch, build: '7e94e2b' })).resolves.toEqual({
      kind: 'reload',
      id: 'abc1234',
    });
    expect(fetch).toHaveBeenCalledWith('/version.json', { cache: 'no-store' });
  });

  it.each<[string, ReturnType<typeof site>]>([
    ['the same build', site(200, { build: '7e94e2b' })],
    ['an error status', site(404, { build: 'abc1234' })],
    ['no build id', site(200, { version: '0.1.5' })],
    ['garbage', site(200, null)],
  ])('is no offer for %s', async (_, fetch) => {
    await expect(checkForUpdate({ hostKind: 'web', fetch, build: '7e94e2b' })).resolves.toBeUndefined();
  });
});

describe('dismissal', () => {
  const offer: UpdateOffer = { kind: 'install', id: '0.1.5' };

  it('is stored as plain text and matches only the same id', () => {
    const storage = new MemoryStorage();
    const store = new LocalStore(storage);
    expect(isDismissed(store, offer)).toBe(false);
    dismissUpdate(store, offer);
    expect(storage.items.get(STORE_KEYS.updateDismissed)).toBe('0.1.5');
    expect(isDismissed(new LocalStore(storage), offer)).toBe(true);
    expect(isDismissed(store, { kind: 'install', id: '0.1.6' })).toBe(false);
  });

  it('survives a store that cannot be read or written', () => {
    const broken = new LocalStore({
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => {
        throw new Error('full');
      },
    });
    expect(() => dismissUpdate(broken, offer)).not.toThrow();
    expect(isDismissed(broken, offer)).toBe(false);
  });
});

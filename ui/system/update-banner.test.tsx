// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { LocalStore, MemoryStorage, STORE_KEYS } from '../core/local-store';
import { ManualClock } from '../core/manual-clock';
import { en } from '../locales/en';
import { setUpLocalizer } from '../locales/localizer-setup';
import { UPDATE_CHECK_MS, UpdateBanner } from './update-banner';
import type { UpdateOffer } from './update-checker';

const localizer = setUpLocalizer({ store: null, navigator: { languages: ['en'] }, exerciseTexts: () => ({}) });
const t = en.update;

afterEach(cleanup);

const settle = () => act(async () => {});

function installOffer(id: string, install: () => Promise<void> = async () => {}): UpdateOffer {
  return { kind: 'install', id, install };
}

function mount(check: () => Promise<UpdateOffer | undefined>, storage = new MemoryStorage()) {
  const clock = new ManualClock(0);
  const reload = vi.fn();
  const view = render(
    <UpdateBanner localizer={localizer} store={new LocalStore(storage)} scheduler={clock} check={check} reload={reload} />,
  );
  return { clock, reload, storage, view };
}

const actionButton = () => screen.getByRole('button', { name: /Update|Updating|Reload/ });

describe('UpdateBanner', () => {
  it('draws nothing without an offer', async () => {
    const { view } = mount(async () => undefined);
    await settle();
    expect(view.container.innerHTML).toBe('');
  });

  it('shows an offer; closing hides it for good, also after a restart, until another version', async () => {
    const check = vi.fn(async () => installOffer('0.1.5'));
    const { storage, view, clock } = mount(check);
    await settle();
    expect(screen.getByRole('status').className).toBe('notify-banner update-banner');
    expect(screen.getByText(t.text)).toBeTruthy();
    expect(actionButton().textContent).toBe(t.install);

    fireEvent.click(screen.getByRole('button', { name: t.close }));
    expect(storage.items.get(STORE_KEYS.updateDismissed)).toBe('0.1.5');
    expect(view.container.innerHTML).toBe('');
    clock.advance(UPDATE_CHECK_MS);
    await settle();
    expect(view.container.innerHTML).toBe('');

    cleanup();
    mount(check, storage);  // a restart
    await settle();
    expect(screen.queryByRole('status')).toBeNull();

    cleanup();
    const next = mount(async () => installOffer('0.1.6'), storage);
    await settle();
    expect(next.view.container.textContent).toContain(t.text);
  });

  it('the periodic check replaces or hides the offer and keeps the failure text', async () => {
    const offers: (UpdateOffer | undefined)[] = [installOffer('0.1.5'), undefined, installOffer('0.1.6'), installOffer('0.1.7')];
    const check = vi.fn(async () => offers.shift());
    const { clock, view } = mount(check);
    await settle();
    fireEvent.click(actionButton());  // the fresh check finds nothing
    await settle();
    expect(screen.getByText(t.failed)).toBeTruthy();
    clock.advance(UPDATE_CHECK_MS);
    await settle();
    expect(screen.getByText(t.failed)).toBeTruthy();  // an offer again; failed stays set
    clock.advance(UPDATE_CHECK_MS - 1);
    await settle();
    expect(check).toHaveBeenCalledTimes(3);
    clock.advance(1);
    await settle();
    expect(check).toHaveBeenCalledTimes(4);
    act(() => view.unmount());
    expect(clock.pending().repeating).toBe(0);
    clock.advance(UPDATE_CHECK_MS);
    expect(check).toHaveBeenCalledTimes(4);
  });

  it('installing: busy while it runs, the failure text and the button back when it fails', async () => {
    let finish: (ok: boolean) => void = () => {};
    const install = () => new Promise<void>((resolve, reject) => (finish = (ok) => (ok ? resolve() : reject(new Error('x')))));
    const { view } = mount(async () => installOffer('0.1.5', install));
    await settle();
    fireEvent.click(actionButton());
    await settle();
    expect(actionButton().textContent).toBe(t.installing);
    expect((actionButton() as HTMLButtonElement).disabled).toBe(true);
    expect(screen.queryByRole('button', { name: t.close })).toBeNull();

    await act(async () => finish(false));
    expect(screen.getByText(t.failed)).toBeTruthy();
    expect((actionButton() as HTMLButtonElement).disabled).toBe(false);
    expect(actionButton().textContent).toBe(t.install);

    fireEvent.click(actionButton());  // a second press clears the failure and tries again
    await settle();
    expect(view.container.textContent).toContain(t.text);
    await act(async () => finish(true));
    expect(screen.queryByText(t.failed)).toBeNull();
  });

  it('a site redeploy offers a reload that reloads the page', async () => {
    const { reload } = mount(async () => ({ kind: 'reload', id: 'abc1234' }));
    await settle();
    expect(screen.getByText(t.textSite)).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: t.reload }));
    expect(reload).toHaveBeenCalledTimes(1);
  });
});

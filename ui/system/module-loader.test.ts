import { describe, expect, it } from 'vitest';
import { createModuleLoader, PRELOAD_ERROR_EVENT, type PreloadErrorEvent } from './module-loader';

/** Just enough of a document to watch the links the loader adds and to answer for stylesheets. */
function fakePage() {
  class FakeLink extends EventTarget {
    rel = '';
    as = '';
    href = '';
    attributes = new Map<string, string>();
    setAttribute(name: string, value: string) {
      this.attributes.set(name, value);
    }
  }
  const links: FakeLink[] = [Object.assign(new FakeLink(), { rel: 'stylesheet', href: 'https://app.test/assets/present.css' })];
  const meta = { nonce: 'n0nce', getAttribute: () => null };
  const document = {
    baseURI: 'https://app.test/index.html',
    head: { appendChild: (link: FakeLink) => links.push(link) },
    createElement: () => new FakeLink(),
    querySelectorAll: () => links,
    querySelector: () => meta,
  } as unknown as Document;
  const window = new EventTarget();
  const added = () => links.slice(1).map((l) => [l.rel, l.href, l.attributes.get('nonce')]);
  const answerStyles = (outcome: 'load' | 'error') => {
    for (const link of links.slice(1)) if (link.rel === 'stylesheet') link.dispatchEvent(new Event(outcome));
  };
  return { loadModule: createModuleLoader({ document, window }), window, added, answerStyles };
}

describe('loadModule', () => {
  it('links each new dependency once, waits for stylesheets, then imports', async () => {
    const { loadModule, added, answerStyles } = fakePage();
    let imported = false;
    const loading = loadModule(
      async () => {
        imported = true;
        return { answer: 42 };
      },
      ['/assets/bridge.js', 'banner.css', '/assets/present.css'],
    );
    await Promise.resolve();
    expect(imported).toBe(false); // the stylesheet has not loaded yet
    answerStyles('load');
    await expect(loading).resolves.toEqual({ answer: 42 });
    expect(added()).toEqual([
      ['modulepreload', 'https://app.test/assets/bridge.js', 'n0nce'],
      ['stylesheet', 'https://app.test/banner.css', 'n0nce'],
    ]);

    await loadModule(async () => 1, ['https://app.test/assets/bridge.js', '/banner.css']);
    expect(added()).toHaveLength(2);
  });

  it('announces a failure with a cancelable event and rethrows it unless a listener cancels', async () => {
    const { loadModule, window, answerStyles } = fakePage();
    const announced: unknown[] = [];
    window.addEventListener(PRELOAD_ERROR_EVENT, (event) => announced.push((event as PreloadErrorEvent).payload));
    const failure = new Error('Failed to fetch dynamically imported module');

    await expect(loadModule(() => Promise.reject(failure))).rejects.toBe(failure);

    const loading = loadModule(async () => 'loaded anyway', ['/assets/missing.css']);
    answerStyles('error');
    await expect(loading).rejects.toThrow('Unable to preload CSS for https://app.test/assets/missing.css');

    const cancel = (event: Event) => event.preventDefault();
    window.addEventListener(PRELOAD_ERROR_EVENT, cancel);
    await expect(loadModule(() => Promise.reject(failure))).resolves.toBeUndefined();
    window.removeEventListener(PRELOAD_ERROR_EVENT, cancel);
    expect(announced).toHaveLength(3);
  });
});

/**
 * Loads a code module on first use, with the files it needs linked into the page first. Host-specific
 * code goes through here so that a plain browser never downloads it.
 */

/** The cancelable window event that announces a failed load; a listener may cancel it to carry on. */
export const PRELOAD_ERROR_EVENT = 'vite:preloadError';

export interface PreloadErrorEvent extends Event {
  readonly payload: unknown;
}

export interface ModuleLoaderPage {
  readonly document?: Document | undefined;
  readonly window?: Pick<Window, 'dispatchEvent'> | undefined;
}

export type ModuleLoader = <T>(loader: () => Promise<T>, dependencies?: readonly string[]) => Promise<T>;

export function createModuleLoader(page: ModuleLoaderPage): ModuleLoader {
  // Absolute addresses asked for during this page's life; a second request never adds a second link.
  const requested = new Set<string>();

  function link(dependency: string): Promise<void> | undefined {
    const document = page.document;
    if (!document) return undefined;
    const href = new URL(dependency, document.baseURI).href;
    if (requested.has(href)) return undefined;
    requested.add(href);
    const isStyle = href.split(/[?#]/, 1)[0]!.endsWith('.css');
    const present = [...document.querySelectorAll<HTMLLinkElement>('link[href]')].some(
      (existing) => existing.href === href && (!isStyle || existing.rel === 'stylesheet'),
    );
    if (present) return undefined;
    const element = document.createElement('link');
    element.rel = isStyle ? 'stylesheet' : 'modulepreload';
    if (!isStyle) element.as = 'script';
    const nonce = pageNonce(document);
    if (nonce) element.setAttribute('nonce', nonce);
    element.href = href;
    // Listening before the link is in the document, so that no outcome can slip past.
    const loaded = isStyle
      ? new Promise<void>((resolve, reject) => {
          element.addEventListener('load', () => resolve());
          element.addEventListener('error', () => reject(new Error(`Unable to preload CSS for ${href}`)));
        })
      : undefined; // a preloaded script is only a hint; the import fetches it anyway
    document.head.appendChild(element);
    return loaded;
  }

  function announce(error: unknown): void {
    const target = page.window;
    if (target) {
      const event = new Event(PRELOAD_ERROR_EVENT, { cancelable: true }) as Event & { payload?: unknown };
      event.payload = error;
      target.dispatchEvent(event);
      if (event.defaultPrevented) return;
    }
    throw error;
  }

  return async function loadModule<T>(loader: () => Promise<T>, dependencies: readonly string[] = []): Promise<T> {
    const pending = dependencies.map(link).filter((p): p is Promise<void> => p !== undefined);
    for (const outcome of await Promise.allSettled(pending)) {
      if (outcome.status === 'rejected') announce(outcome.reason);
    }
    try {
      return await loader();
    } catch (error) {
      announce(error);
      // A listener that cancels a failed import takes responsibility; there is no module to hand back.
      return undefined as T;
    }
  };
}

/** The script nonce the page declares, so that links added later pass its content security policy. */
function pageNonce(document: Document): string | undefined {
  const meta = document.querySelector<HTMLMetaElement>('meta[property=csp-nonce]');
  return meta?.nonce || meta?.getAttribute('nonce') || undefined;
}

const scope = globalThis as { document?: Document; window?: Window };
export const loadModule: ModuleLoader = createModuleLoader({ document: scope.document, window: scope.window });

import { bridgeGlobal } from './bridge-global';

/** Which host the page runs in: the desktop shell, a mobile shell, or a plain browser. */
export type HostKind = 'desktop' | 'mobile' | 'web';

export type PlatformOs = 'ios' | 'macos' | 'android' | 'windows' | 'linux' | 'other';

/**
 * The global a mobile shell would install. No mobile shell is built yet; the name is fixed here so
 * that the branch has one place to grow from.
 */
export const MOBILE_RUNTIME_GLOBAL = '__LIMBERLY_MOBILE__';

interface MobileRuntime {
  isNativePlatform?: () => boolean;
}

export function detectHostKind(scope: object): HostKind {
  if (bridgeGlobal(scope)) return 'desktop';
  const mobile = (scope as Record<string, unknown>)[MOBILE_RUNTIME_GLOBAL] as MobileRuntime | undefined;
  try {
    if (typeof mobile?.isNativePlatform === 'function' && mobile.isNativePlatform() === true) return 'mobile';
  } catch {
    // A runtime that cannot answer is no native platform.
  }
  return 'web';
}

/** What the OS detection reads from the browser. */
export interface NavigatorHints {
  readonly userAgent?: string;
  readonly userAgentData?: { readonly platform?: string } | null;
  readonly maxTouchPoints?: number;
}

export function detectPlatformOs(hints: NavigatorHints | undefined): PlatformOs {
  const ua = (hints?.userAgent ?? '').toLowerCase();
  const platform = (hints?.userAgentData?.platform || ua).toLowerCase();
  if (/iphone|ipad|ipod/.test(ua)) return 'ios';
  // iPads ask for desktop pages and then present themselves as a Mac; only the touch points tell.
  if (platform.includes('mac')) return (hints?.maxTouchPoints ?? 0) > 1 ? 'ios' : 'macos';
  if (ua.includes('android')) return 'android';
  if (platform.includes('win')) return 'windows';
  if (platform.includes('linux')) return 'linux';
  return 'other';
}

function detectFinePointer(scope: { matchMedia?: (query: string) => { matches: boolean } }): boolean {
  try {
    return scope.matchMedia?.('(pointer: fine)').matches ?? false;
  } catch {
    return false;
  }
}

const page = globalThis as { navigator?: NavigatorHints; matchMedia?: (query: string) => { matches: boolean } };

/** Decided once, when the UI layer loads. */
export const hostKind: HostKind = detectHostKind(globalThis);
export const platformOs: PlatformOs = detectPlatformOs(page.navigator);
export const isNativeHost: boolean = hostKind !== 'web';
export const hasFinePointer: boolean = detectFinePointer(page);

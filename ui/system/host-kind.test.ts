import { describe, expect, it } from 'vitest';
import { BRIDGE_GLOBAL } from './bridge-global';
import { detectHostKind, detectPlatformOs, MOBILE_RUNTIME_GLOBAL, type NavigatorHints, type PlatformOs } from './host-kind';

const WIN_CHROME = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36';
const MAC_SAFARI = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Safari/605.1.15';
const LINUX_WEBKIT = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)';
const ANDROID = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36';
const IPHONE = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148';

describe('detectPlatformOs', () => {
  it.each<[string, NavigatorHints | undefined, PlatformOs]>([
    ['Windows by its UA', { userAgent: WIN_CHROME }, 'windows'],
    ['the platform hint wins over the UA', { userAgent: LINUX_WEBKIT, userAgentData: { platform: 'Windows' } }, 'windows'],
    ['an empty platform hint falls back to the UA', { userAgent: WIN_CHROME, userAgentData: { platform: '' } }, 'windows'],
    ['a Mac', { userAgent: MAC_SAFARI, maxTouchPoints: 0 }, 'macos'],
    ['an iPad posing as a Mac (touch points above 1)', { userAgent: MAC_SAFARI, maxTouchPoints: 5 }, 'ios'],
    ['an iPhone, whose UA also says "Mac OS X"', { userAgent: IPHONE, maxTouchPoints: 5 }, 'ios'],
    ['Android, though its UA says Linux', { userAgent: ANDROID }, 'android'],
    ['Linux', { userAgent: LINUX_WEBKIT }, 'linux'],
    ['letter case is ignored', { userAgent: 'X', userAgentData: { platform: 'LINUX' } }, 'linux'],
    ['anything else', { userAgent: 'Mozilla/5.0 (X11; FreeBSD amd64)' }, 'other'],
    ['no navigator at all', undefined, 'other'],
  ])('%s', (_, hints, os) => {
    expect(detectPlatformOs(hints)).toBe(os);
  });
});

describe('detectHostKind', () => {
  it.each<[string, object, string]>([
    ['the injected bridge means the desktop host', { [BRIDGE_GLOBAL]: { invoke() {} } }, 'desktop'],
    ['a mobile runtime on a native platform', { [MOBILE_RUNTIME_GLOBAL]: { isNativePlatform: () => true } }, 'mobile'],
    ['a mobile runtime in a browser is the web', { [MOBILE_RUNTIME_GLOBAL]: { isNativePlatform: () => false } }, 'web'],
    [
      'a mobile runtime that throws is the web',
      {
        [MOBILE_RUNTIME_GLOBAL]: {
          isNativePlatform: () => {
            throw new Error('x');
          },
        },
      },
      'web',
    ],
    ['a bridge name holding no object is the web', { [BRIDGE_GLOBAL]: 'x' }, 'web'],
    ['nothing injected', {}, 'web'],
  ])('%s', (_, scope, kind) => {
    expect(detectHostKind(scope)).toBe(kind);
  });
});

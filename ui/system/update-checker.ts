/**
 * Whether a newer version exists, and hiding an offer until the next one. On the desktop the host's
 * updater answers; in a plain browser a redeployed site is the news, seen in /version.json.
 */
import { STORE_KEYS, type LocalStore } from '../core/local-store';
import { buildInfo } from './build-info';
import type { HostKind } from './host-kind';
import { loadModule as defaultLoadModule, type ModuleLoader } from './module-loader';

export type UpdateKind = 'install' | 'reload' | 'link';

export interface UpdateOffer {
  readonly kind: UpdateKind;
  /** What a dismissal remembers: the offered version, or the new build id in a browser. */
  readonly id: string;
  /** Desktop only: download, install and restart. Rejects when the update could not be installed. */
  readonly install?: () => Promise<void>;
  readonly url?: string;
}

export interface UpdateCheckOptions {
  readonly hostKind: HostKind;
  readonly loadModule?: ModuleLoader;
  readonly fetch?: (url: string, init: RequestInit) => Promise<Pick<Response, 'ok' | 'status' | 'json'>>;
  readonly build?: string;
}

async function desktopOffer(load: ModuleLoader): Promise<UpdateOffer | undefined> {
  const commands = () => load(() => import('./updater-commands'));
  const description = await (await commands()).checkHostUpdate();
  if (!description) return undefined;
  return {
    kind: 'install',
    id: description.version,
    install: async () => {
      await (await commands()).downloadAndInstall(description.rid);
      await (await commands()).restartHost();
    },
  };
}

async function siteOffer(options: UpdateCheckOptions): Promise<UpdateOffer | undefined> {
  const fetchVersion = options.fetch ?? ((url, init) => fetch(url, init));
  const response = await fetchVersion('/version.json', { cache: 'no-store' });
  if (!response.ok) throw new Error(`version.json: ${response.status}`);
  const file = (await response.json()) as { build?: unknown } | null;
  const build = file?.build;
  if (typeof build !== 'string' || build === '') throw new Error('version.json: no build id');
  return build === (options.build ?? buildInfo.build) ? undefined : { kind: 'reload', id: build };
}

/** The current offer, if any. Never rejects: every failure counts as no offer. */
export async function checkForUpdate(options: UpdateCheckOptions): Promise<UpdateOffer | undefined> {
  try {
    if (options.hostKind === 'desktop') return await desktopOffer(options.loadModule ?? defaultLoadModule);
    if (options.hostKind === 'web') return await siteOffer(options);
    return undefined;
  } catch {
    return undefined;
  }
}

/** Whether the user hid this offer; a store that cannot be read hides nothing. */
export function isDismissed(store: LocalStore, offer: UpdateOffer): boolean {
  return store.readText(STORE_KEYS.updateDismissed) === offer.id;
}

/** Hides offers with this id from now on, as plain text; a failed write is ignored. */
export function dismissUpdate(store: LocalStore, offer: UpdateOffer): void {
  store.writeText(STORE_KEYS.updateDismissed, offer.id);
}

import { useEffect, useMemo, useState } from 'preact/hooks';
import type { BreakCycle } from '../cycle/break-cycle';
import type { HostKind } from '../system/host-kind';
import { desktopTrayHost, TraySync, type TrayHost } from '../system/tray-sync';

/**
 * Keeps the desktop host's tray in step with the cycle, the language and the "keep running in
 * the tray" setting. Whether a tray is there (null until the host says), or undefined outside
 * the desktop host, which has none.
 */
export function useTray(
  cycle: BreakCycle,
  hostKind: HostKind,
  keepInTray: boolean,
  language: string,
  host: () => TrayHost = desktopTrayHost,
): boolean | null | undefined {
  const sync = useMemo(() => (hostKind === 'desktop' ? new TraySync(cycle, host(), language) : null), [cycle, hostKind]);
  const [available, setAvailable] = useState<boolean | null>(null);
  useEffect(() => {
    if (!sync) return;
    const stop = sync.subscribe(() => setAvailable(sync.available));
    sync.start();
    return () => {
      stop();
      sync.dispose();
    };
  }, [sync]);
  useEffect(() => sync?.setLanguage(language), [sync, language]);
  useEffect(() => sync?.setKeepRunning(keepInTray), [sync, keepInTray]);
  return sync ? available : undefined;
}

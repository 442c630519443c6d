import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import type { BreakCycle } from '../cycle/break-cycle';
import type { HostKind } from '../system/host-kind';
import { desktopTrayHost, TraySync, type TrayHost } from '../system/tray-sync';

/**
 * Keeps the desktop host's tray in step with the cycle, the language and the "keep running in
 * the tray" setting. Whether a tray is there (null until the host says), or undefined outside
 * the desktop host, which has none. `onClosed`: the user closed the window and it went to the tray.
 */
export function useTray(
  cycle: BreakCycle,
  hostKind: HostKind,
  keepInTray: boolean,
  language: string,
  onClosed: () => void = () => {},
  host: () => TrayHost = desktopTrayHost,
): boolean | null | undefined {
  // The latest callback, so the sync made once calls what the screen renders now.
  const closed = useRef(onClosed);
  closed.current = onClosed;
  const sync = useMemo(
    () => (hostKind === 'desktop' ? new TraySync(cycle, host(), language, () => closed.current()) : null),
    [cycle, hostKind],
  );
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

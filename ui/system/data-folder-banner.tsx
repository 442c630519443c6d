import { useEffect, useState } from 'preact/hooks';
import type { Localizer } from '../locales/localizer';
import { bridgeGlobal } from './bridge-global';
import './notify-banner.css';
import { BannerIcon } from './banner-icon';

export interface DataFolderProblem {
  readonly path: string;
  readonly reason: string;
}

/**
 * Asks the desktop host whether its data folder takes writes. Null when it does, outside the
 * desktop host, and from a host that does not know the command: the banner then stays away.
 */
export async function readDataFolderProblem(scope: object = globalThis): Promise<DataFolderProblem | null> {
  const bridge = bridgeGlobal(scope);
  if (!bridge) return null;
  try {
    const answer = (await bridge.invoke('data_folder_status')) as Partial<DataFolderProblem> | null;
    return answer && typeof answer.path === 'string' && typeof answer.reason === 'string'
      ? { path: answer.path, reason: answer.reason }
      : null;
  } catch {
    return null;
  }
}

export interface DataFolderBannerProps {
  readonly localizer: Localizer;
  readonly read?: () => Promise<DataFolderProblem | null>;
}

/** Tells the user, once at start, that nothing they change will outlive this run, and where the fault is. */
export function DataFolderBanner({ localizer, read = readDataFolderProblem }: DataFolderBannerProps) {
  const [problem, setProblem] = useState<DataFolderProblem | null>(null);
  useEffect(() => {
    let live = true;
    void read().then((found) => live && setProblem(found));
    return () => {
      live = false;
    };
  }, [read]);
  if (!problem) return null;
  return (
    <div class="notify-banner data-folder-banner" role="alert">
      <BannerIcon d="M3 7a2 2 0 0 1 2-2h4l2 2h8a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2ZM12 10v4M12 17h.01" />
      <p>{localizer.translate('dataFolder.unwritable', { path: problem.path, reason: problem.reason })}</p>
    </div>
  );
}

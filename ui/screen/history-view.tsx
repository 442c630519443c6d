import { useEffect, useMemo, useState } from 'preact/hooks';
import { loadExerciseLog } from '../core/exercise-log';
import type { CycleSnapshot } from '../cycle/break-cycle';
import { HistoryDialog } from '../dialogs/history-dialog';
import { saveTextFile } from '../system/save-text-file';
import type { ScreenServices } from './main-screen';

/**
 * The history dialog fed from storage: the log as stored (read again whenever the cycle
 * publishes, so a step that ends while the dialog is open shows up), the sets and the user's
 * own exercises that name its entries.
 */
export function HistoryView({
  services,
  snapshot,
  onClose,
}: {
  services: ScreenServices;
  snapshot: CycleSnapshot;
  onClose: () => void;
}) {
  const { store, clock, userExercises, localizer, hostKind } = services;
  const [ownList, setOwnList] = useState(() => userExercises.list());
  useEffect(() => userExercises.subscribe(() => setOwnList(userExercises.list())), [userExercises]);
  // The log module keeps what it last read, so reading again costs nothing while it is unchanged.
  const log = useMemo(() => loadExerciseLog(store), [store, snapshot.list, snapshot.day]);
  const now = useMemo(() => clock.now(), [snapshot.list, snapshot.day]);
  return (
    <HistoryDialog
      log={log}
      now={now}
      customSets={snapshot.customSets}
      userExercises={ownList}
      figure={snapshot.settings.figure}
      localizer={localizer}
      save={(name, text) => saveTextFile(hostKind, name, text)}
      onClose={onClose}
    />
  );
}

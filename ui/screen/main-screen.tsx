import { buildInfo } from '../system/build-info';
import './main-screen.css';

export interface MainScreenProps {
  version?: string;
  build?: string;
}

/** The program's single view. For now it only says what the program is and which build runs. */
export function MainScreen({ version = buildInfo.version, build = buildInfo.build }: MainScreenProps) {
  return (
    <main class="main-screen">
      <h1 class="brand">Limberly</h1>
      <p class="tagline">Get up, move, get back to work.</p>
      <p class="build-info">
        {version} ({build})
      </p>
    </main>
  );
}

import type { Theme } from '../core/settings';

const SUN_RAYS = 'M12 2.5v2M12 19.5v2M4.6 4.6l1.4 1.4M18 18l1.4 1.4M2.5 12h2M19.5 12h2M4.6 19.4 6 18M18 6l1.4-1.4';
const MOON = 'M20 14.5A8 8 0 0 1 9.5 4a8 8 0 1 0 10.5 10.5Z';
const HALF_DISC = 'M12 3.5a8.5 8.5 0 0 1 0 17Z';

/** The small picture of a theme choice, in the current text colour. Decorative: its button carries the name. */
export function ThemeIcon({ theme }: { theme: Theme }) {
  return (
    <svg
      class="theme-icon"
      width="16"
      height="16"
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      stroke-width="2"
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      {theme === 'light' && (
        <>
          <circle cx="12" cy="12" r="4" />
          <path d={SUN_RAYS} />
        </>
      )}
      {theme === 'dark' && <path d={MOON} />}
      {theme === 'auto' && (
        <>
          <circle cx="12" cy="12" r="8.5" />
          <path d={HALF_DISC} fill="currentColor" stroke="none" />
        </>
      )}
    </svg>
  );
}

import { useEffect, useState } from 'preact/hooks';
import type { Localizer } from './localizer';

/** The current language; the calling component is drawn again whenever it changes. */
export function useLanguage(localizer: Localizer): string {
  const [language, setLanguage] = useState(localizer.language);
  useEffect(() => {
    // A change between the first draw and the subscription would otherwise be missed.
    setLanguage(localizer.language);
    return localizer.onLanguageChange(setLanguage);
  }, [localizer]);
  return language;
}

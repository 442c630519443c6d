import type { BodyArea, Equipment, ExerciseKind } from './classification';
import type { MuscleSpec } from './muscle-spec';

/** The languages every catalog record is written in; English is the fallback. */
export const CATALOG_LANGUAGES = ['en', 'ru'] as const;
export type CatalogLanguage = (typeof CATALOG_LANGUAGES)[number];

/** Localized texts of one exercise. User exercises carry one of these without aliases. */
export interface ExerciseText {
  name: string;
  aliases?: string[];
  short: string;
  setup: string;
  steps: string[];
  breathing: string;
  mistakes: string[];
}

/** A catalog text always has aliases: search runs over them. */
export interface CatalogText extends ExerciseText {
  aliases: string[];
}

/** The classification part of a record, fixed for every catalog id. */
export interface CatalogClassification {
  id: string;
  areas: BodyArea[];
  kinds: ExerciseKind[];
  equipment: Equipment[];
  muscles: MuscleSpec;
}

/** One file of catalog-data: classification and the texts in both languages. */
export interface CatalogRecord extends CatalogClassification {
  text: Record<CatalogLanguage, CatalogText>;
}

/** What the content check reads: a record as written, which may lack its texts. */
export type CheckedRecord = CatalogClassification & { text?: CatalogRecord['text'] };

export interface CatalogExercise extends CatalogClassification {
  text: Record<CatalogLanguage, CatalogText>;
}

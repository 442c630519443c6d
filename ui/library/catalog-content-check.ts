/**
 * The rules every catalog record must meet, as a list of readable problems. The test suite
 * runs it over the shipped catalog, so a text writer learns which record broke which rule.
 */
import { EQUIPMENT, EXERCISE_KINDS, BODY_AREAS } from './classification';
import type { CatalogClassification, CheckedRecord } from './catalog-types';
import { BACK_MUSCLES, FRONT_MUSCLES, JOINT_IDS, type MuscleSpec } from './muscle-spec';

export interface ContentCheckOptions {
  /** The classification each record must carry, in catalog order. */
  expected: readonly CatalogClassification[];
}

type Lang = 'en' | 'ru';

const LIMITS = {
  name: { en: [5, 38], ru: [4, 45] },
  aliases: { en: [1, 6], ru: [1, 5] },
  short: [34, 117],
  setupMax: 300,
  steps: [4, 5],
  mistakes: [3, 4],
} as const;

const STRING_FIELDS = ['name', 'short', 'setup', 'breathing'] as const;
const LIST_FIELDS = ['aliases', 'steps', 'mistakes'] as const;
const CYRILLIC = /[\u0400-\u04FF]/;

/** Names compare without case and runs of blanks, as a search box would. */
const nameKey = (name: string) => name.toLowerCase().replace(/\s+/g, ' ').trim();

function sameJson(a: unknown, b: unknown): boolean {
  return JSON.stringify(a) === JSON.stringify(b);
}

function countProblem(what: string, count: number, [min, max]: readonly [number, number]): string | undefined {
  if (count >= min && count <= max) return undefined;
  return `${what}: ${count}, expected ${min} to ${max}`;
}

function stringProblem(field: string, value: unknown, lang: Lang): string | undefined {
  if (typeof value !== 'string') return `${field}: not a string`;
  if (value === '') return `${field}: empty`;
  if (value !== value.trim()) return `${field}: blanks at the start or end`;
  if (/\n|\r|\t/.test(value)) return `${field}: line break or tab inside`;
  if (value.includes('  ')) return `${field}: two blanks in a row`;
  if (/['"]/.test(value)) return `${field}: straight quote; use ’ “ ” or « »`;
  if (lang === 'en' && CYRILLIC.test(value)) return `${field}: Cyrillic letters in the English text`;
  if (lang === 'ru' && !CYRILLIC.test(value)) return `${field}: no Cyrillic letters in the Russian text`;
  return undefined;
}

function classificationProblems(record: CheckedRecord, expected: CatalogClassification | undefined): string[] {
  const problems: string[] = [];
  if (!expected) return ['not in the classification table'];
  if (record.id !== expected.id) return [`id is ${record.id}, expected ${expected.id} at this place`];
  for (const field of ['areas', 'kinds', 'equipment', 'muscles'] as const) {
    if (!sameJson(record[field], expected[field])) {
      problems.push(`${field}: ${JSON.stringify(record[field])}, expected ${JSON.stringify(expected[field])}`);
    }
  }
  return problems;
}

/** Structural rules of the classification, independent of the table. */
export function classificationRuleProblems(record: CatalogClassification): string[] {
  const problems: string[] = [];
  const vocab = (field: string, values: readonly string[], allowed: readonly string[], range: [number, number]) => {
    const count = countProblem(field, values.length, range);
    if (count) problems.push(count);
    if (new Set(values).size !== values.length) problems.push(`${field}: repeated value`);
    for (const value of values) if (!allowed.includes(value)) problems.push(`${field}: unknown value ${value}`);
  };
  if (!/^[a-z]+(_[a-z]+)*$/.test(record.id)) problems.push('id: only lower-case letters and single underscores');
  vocab('areas', record.areas, BODY_AREAS, [1, 3]);
  vocab('kinds', record.kinds, EXERCISE_KINDS, [1, 2]);
  vocab('equipment', record.equipment, EQUIPMENT, [1, 2]);
  if (record.equipment.includes('none') && record.equipment.length > 1) problems.push('equipment: none with another');
  problems.push(...muscleSpecProblems(record.muscles));
  return problems;
}

function muscleSpecProblems(spec: MuscleSpec): string[] {
  const problems: string[] = [];
  const side = spec.view === 'front' ? FRONT_MUSCLES : spec.view === 'back' ? BACK_MUSCLES : undefined;
  if (!side) return [`muscles.view: ${String(spec.view)}`];
  if (spec.type === 'strength') problems.push('muscles.type: leave strength out');
  const lists = { main: [1, 2], extra: [1, 3], joints: [1, 2] } as const;
  for (const field of ['main', 'extra', 'joints'] as const) {
    const list: readonly string[] | undefined = spec[field];
    if (list === undefined) continue;
    const count = countProblem(`muscles.${field}`, list.length, lists[field]);
    if (count) problems.push(count);
    const allowed: readonly string[] = field === 'joints' ? JOINT_IDS : side;
    for (const id of list) if (!allowed.includes(id)) problems.push(`muscles.${field}: ${id} is not on the ${spec.view} side`);
  }
  const shape = [spec.type ?? '', spec.main ? 'main' : '', spec.extra ? 'extra' : '', spec.joints ? 'joints' : ''].join();
  const shapes = [',main,extra,', 'stretch,main,extra,', 'mobility,,extra,joints', ',main,,'];
  if (!shapes.includes(shape)) problems.push(`muscles: unusual shape (${shape})`);
  return problems;
}

function textProblems(record: CheckedRecord): string[] {
  const problems: string[] = [];
  const text = record.text as Record<string, Record<string, unknown>> | undefined;
  if (!text) return problems;
  const langs = Object.keys(text).sort().join();
  if (langs !== 'en,ru') return [`text: languages ${langs || 'none'}, expected en and ru`];
  for (const lang of ['en', 'ru'] as const) {
    const t = text[lang]!;
    const at = (problem: string | undefined) => problem && problems.push(`(${lang}) ${problem}`);
    for (const field of STRING_FIELDS) at(stringProblem(field, t[field], lang));
    for (const field of LIST_FIELDS) {
      const list = t[field];
      if (!Array.isArray(list)) {
        at(`${field}: not a list`);
        continue;
      }
      list.forEach((item, i) => at(stringProblem(`${field}[${i + 1}]`, item, lang)));
    }
    if (typeof t.name === 'string') at(countProblem('name length', t.name.length, LIMITS.name[lang]));
    if (Array.isArray(t.aliases)) at(countProblem('aliases', t.aliases.length, LIMITS.aliases[lang]));
    if (typeof t.short === 'string') at(countProblem('short length', t.short.length, LIMITS.short));
    if (typeof t.setup === 'string' && t.setup.length > LIMITS.setupMax) {
      at(`setup length: ${t.setup.length}, expected at most ${LIMITS.setupMax}`);
    }
    if (Array.isArray(t.steps)) at(countProblem('steps', t.steps.length, LIMITS.steps));
    if (Array.isArray(t.mistakes)) at(countProblem('mistakes', t.mistakes.length, LIMITS.mistakes));
    const names = [t.name, ...(Array.isArray(t.aliases) ? t.aliases : [])]
      .filter((n): n is string => typeof n === 'string')
      .map(nameKey);
    if (new Set(names).size !== names.length) at('name and aliases: the same words twice');
  }
  for (const field of ['steps', 'mistakes'] as const) {
    const en = text.en![field];
    const ru = text.ru![field];
    if (Array.isArray(en) && Array.isArray(ru) && en.length !== ru.length) {
      problems.push(`${field}: ${en.length} in English, ${ru.length} in Russian`);
    }
  }
  return problems;
}

/**
 * Moves with a load or a jump strain the back, knees and shoulders most, so each of them
 * must tell the reader when to stop. The classification knows the load by equipment; the
 * jumps, runs and swings done without equipment are named here.
 */
const LOADED_EQUIPMENT: readonly string[] = ['dumbbells', 'kettlebell', 'pullup_bar', 'dip_bars', 'wall_bars'];
const BALLISTIC_IDS: readonly string[] = [
  'jumping_jacks', 'high_knees', 'butt_kicks', 'skaters', 'mountain_climbers', 'burpees', 'jump_squats',
];
/** Free weights must also say what a light one is, in the starting position. */
const WEIGHTED_EQUIPMENT: readonly string[] = ['dumbbells', 'kettlebell'];

/** One sentence must say: stop, on pain, on dizziness. */
const STOP_CUE: Record<Lang, readonly RegExp[]> = {
  en: [/\bstop\b/i, /\b(hurts?|pain|aches?)\b/i, /\b(dizzy|dizziness|light-headed)\b/i],
  ru: [/останов|прекрат/i, /бол(ь|и|ят|ит)|заболе|заболя|заболи/i, /головокруж|кружится голова/i],
};
const LOAD_HINT: Record<Lang, RegExp> = { en: /\blight\b/i, ru: /лёгк/i };

/** Wording a coach would not use, with the word to use instead. */
const FORBIDDEN_PHRASES: Record<Lang, readonly (readonly [RegExp, string])[]> = {
  en: [],
  ru: [
    [/подставьте/i, 'ногу приставляют: «приставьте»'],
    [/таз согнут/i, 'сгибаются ноги в тазобедренных суставах, а не таз'],
    [/выжмите себя|выжимайте себя/i, '«выпрямите руки», «вернитесь вверх»'],
    [/(колен[а-яё]*|ног[а-яё]*) мягк|мягк[а-яё]* (колен|ног)/i, '«колени слегка согнуты»'],
    [/(?<![а-яё])повтор(ов|а|ы|ом|ам|ами)?(?![а-яё])/i, 'повторения называются «повторение»'],
    [/(?<![а-яё])сет(а|ов|ы|ом)?(?![а-яё])|(?<![а-яё])сери[яйиюе]/i, 'подходы называются «подход»'],
  ],
};

/** The instructions may warn against holding the breath but never ask for it; mistakes may name it. */
const BREATH_HOLD: Record<Lang, RegExp> = {
  en: /(?<!(never|not|don’t|without) )\bhold(ing)? (your|the) breath/i,
  ru: /(?<!не )задерж[а-яё]* дыхани/i,
};

const ALL_TEXT = (t: Record<string, unknown>) =>
  [t.setup, ...(t.steps as unknown[]), t.breathing, ...(t.mistakes as unknown[])].filter((s): s is string => typeof s === 'string');
const sentences = (text: string) => text.split(/(?<=[.!?…;])\s+|\n/);
const numbersIn = (text: string) => text.match(/\d+(?:[.,]\d+)?/g) ?? [];
/** Counts and times as written, a range (“10 to 12”, “10–12”) as one count. */
const countsIn = (text: string) =>
  [...text.matchAll(/(\d+)(?:\s*(?:to|or|–|-|или)\s*(\d+))?/g)].map(([, a, b]) => (b ? `${a}–${b}` : a!));

/** The coaching rules: safety cues, wording, and counts that agree between the fields and languages. */
function coachingProblems(record: CheckedRecord): string[] {
  const problems: string[] = [];
  const text = record.text as Record<Lang, Record<string, unknown>> | undefined;
  if (!text?.en || !text.ru) return problems;
  const loaded = record.equipment.some((e) => LOADED_EQUIPMENT.includes(e)) || BALLISTIC_IDS.includes(record.id);
  const weighted = record.equipment.some((e) => WEIGHTED_EQUIPMENT.includes(e));
  const numbers = {} as Record<Lang, Set<string>>;
  for (const lang of ['en', 'ru'] as const) {
    const t = text[lang];
    if (!Array.isArray(t.steps) || !Array.isArray(t.mistakes) || !Array.isArray(t.aliases)) continue;
    // Each rule runs once over the language's texts joined by line breaks, which no field may hold.
    const body = ALL_TEXT(t).join('\n');
    const at = (problem: string) => problems.push(`(${lang}) ${problem}`);
    if (loaded && !sentences(body).some((one) => STOP_CUE[lang].every((re) => re.test(one)))) {
      at('no stop cue: one sentence must say to stop on pain and on dizziness');
    }
    if (weighted && typeof t.setup === 'string' && !LOAD_HINT[lang].test(t.setup)) {
      at('setup: no load hint; say how light to start');
    }
    const short = typeof t.short === 'string' ? t.short : '';
    const all = [t.name, ...t.aliases, short, body].join('\n');
    for (const [pattern, advice] of FORBIDDEN_PHRASES[lang]) {
      const hit = pattern.exec(all)?.[0];
      if (hit) at(`“${hit}”: ${advice}`);
    }
    const hold = BREATH_HOLD[lang].exec([short, t.setup, ...t.steps, t.breathing].join('\n'))?.[0];
    if (hold) at(`“${hold}”: never ask to hold the breath`);
    if (/[.!?…]\s+\S/.test(short)) at('short: more than one sentence');
    const stepCounts = new Set(countsIn(t.steps.join('\n')));
    const missing = countsIn(short).filter((n) => !stepCounts.has(n));
    if (missing.length) at(`short: ${missing.join(', ')} named but not in the steps`);
    numbers[lang] = new Set(numbersIn(`${short}\n${body}`));
  }
  if (numbers.en && numbers.ru) {
    const only = (a: Set<string>, b: Set<string>) => [...a].filter((n) => !b.has(n));
    const enOnly = only(numbers.en, numbers.ru);
    const ruOnly = only(numbers.ru, numbers.en);
    if (enOnly.length || ruOnly.length) {
      problems.push(`numbers differ: only in English ${enOnly.join(', ') || '-'}; only in Russian ${ruOnly.join(', ') || '-'}`);
    }
  }
  return problems;
}

const label = (index: number, id: string) => `#${index + 1} ${id}`;

export function checkCatalogContent(records: readonly CheckedRecord[], options: ContentCheckOptions): string[] {
  const problems: string[] = [];
  const report = (index: number, id: string, list: string[]) => {
    for (const problem of list) problems.push(`${label(index, id)}: ${problem}`);
  };
  if (records.length !== options.expected.length) {
    problems.push(`catalog: ${records.length} records, expected ${options.expected.length}`);
  }
  const seenIds = new Map<string, number>();
  const owners = new Map<string, { index: number; id: string }>();
  records.forEach((record, index) => {
    const earlier = seenIds.get(record.id);
    if (earlier !== undefined) report(index, record.id, [`id already used by ${label(earlier, record.id)}`]);
    seenIds.set(record.id, index);
    report(index, record.id, classificationProblems(record, options.expected[index]));
    report(index, record.id, classificationRuleProblems(record));
    if (!record.text) {
      report(index, record.id, ['text: missing']);
      return;
    }
    report(index, record.id, textProblems(record));
    report(index, record.id, coachingProblems(record));
    for (const [lang, text] of Object.entries(record.text)) {
      const names = [text?.name, ...(Array.isArray(text?.aliases) ? text.aliases : [])];
      for (const name of names) {
        if (typeof name !== 'string') continue;
        const key = nameKey(name);
        const owner = owners.get(key);
        if (owner && owner.id !== record.id) {
          report(index, record.id, [`(${lang}) “${name}” is already a name or alias of ${label(owner.index, owner.id)}`]);
        } else if (!owner) {
          owners.set(key, { index, id: record.id });
        }
      }
    }
  });
  return problems;
}

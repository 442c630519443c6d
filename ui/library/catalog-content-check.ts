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
/**
 * Spellings of one search term: case, blanks and hyphens aside, ё read as е. “Pull ups” and
 * “Pullups” are one term, so a record keeps one of them; the name may keep a spelling of its own.
 */
const termKey = (name: string) => name.toLowerCase().replace(/ё/g, 'е').replace(/[\s\-‐]+/g, '');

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
    if (Array.isArray(t.aliases)) {
      const seen = new Map<string, string>();
      for (const alias of t.aliases.filter((a): a is string => typeof a === 'string')) {
        const earlier = seen.get(termKey(alias));
        if (earlier !== undefined && nameKey(earlier) !== nameKey(alias)) at(`aliases: “${earlier}” and “${alias}” are one term`);
        seen.set(termKey(alias), alias);
      }
    }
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
 * Moves against a load (a weight, a band, the body hanging from a bar) or with a jump strain
 * the back, knees and shoulders most, so each of them must tell the reader when to stop. The
 * classification knows the load by equipment; the jumps, runs and swings done without
 * equipment are named here.
 */
const LOADED_EQUIPMENT: readonly string[] = ['dumbbells', 'kettlebell', 'band', 'pullup_bar', 'dip_bars', 'wall_bars'];
const BALLISTIC_IDS: readonly string[] = [
  'jumping_jacks', 'high_knees', 'butt_kicks', 'skaters', 'mountain_climbers', 'burpees', 'jump_squats',
];
/** Free weights and bands must also say what a light one is, in the starting position. */
const WEIGHTED_EQUIPMENT: readonly string[] = ['dumbbells', 'kettlebell', 'band'];

/** One sentence must say: stop, on pain, on dizziness. */
const STOP_CUE: Record<Lang, readonly RegExp[]> = {
  en: [/\bstop\b/i, /\b(hurts?|pain|aches?)\b/i, /\b(dizzy|dizziness|light-headed)\b/i],
  ru: [/останов|прекрат/i, /бол(ь|и|ят|ит)|заболе|заболя|заболи/i, /головокруж|кружится голова/i],
};
const LOAD_HINT: Record<Lang, RegExp> = { en: /\blight\b/i, ru: /лёгк/i };

/**
 * The neck is circled in half circles in front and never taken back, where extension pinches
 * the joints and the arteries at the back of the neck; the steps themselves say when to stop,
 * with tingling in an arm beside pain and dizziness. A neck record moves or works the neck.
 */
const HEAD_BACK: Record<Lang, RegExp> = {
  en: /\b(a)?round the back\b|(?<!(never|not|without|don’t) )\b(tip|tilt|drop|throw|take|roll|lean)(s|ping|ing|ped|ed)? (your |the )?head (far |right )?back/i,
  ru: /круг[а-яё]* назад|(?<!не )запрокид|(?<!не )запрокин|голов[а-яё]* назад/i,
};
const NECK_TINGLING: Record<Lang, RegExp> = { en: /\b(tingl|numb)/i, ru: /покалыва|онемен|онеме/i };
const isNeckRecord = ({ muscles }: CheckedRecord) =>
  [muscles.main, muscles.extra, muscles.joints].some((list) => (list as readonly string[] | undefined)?.includes('neck'));

/**
 * A break is often taken at a desk with no floor to spare: a move done lying, kneeling, on all
 * fours or in a plank on the floor says in its setup what to do at the desk instead.
 */
const ON_THE_FLOOR = /\b(lie|kneel|all fours|high plank|on a mat|(sit|hands) on the floor)\b/i;
const DESK: Record<Lang, RegExp> = { en: /\bdesk\b/i, ru: /(?<![а-яё])стол(а|е|у|ом)?(?![а-яё])/i };

/**
 * A count per side, arm or leg: where the short text or a step of one language says so, the
 * same field of the other says so too, or the count on the main screen reads as a total.
 */
const PER_SIDE: Record<Lang, RegExp> = {
  en: /\b(per|each|every) (side|arm|leg|direction|way)\b|\beach(?=[.,;])/i,
  ru: /(?<![а-яё])кажд(ую|ой|ом|ый|ая)(?![а-яё])|(\d|раза?|секунд)\s+на\s+(сторону|руку|ногу)(?![а-яё])/i,
};

/** Quantities written in words, which the numbers rule cannot see: each must appear in both languages’ field. */
const SPELLED_QUANTITIES: readonly (readonly [string, RegExp, RegExp])[] = [
  ['right angle', /\bright angles?\b/i, /прям(ым|ой|ого|ом) угл|прямой угол/i],
  ['quarter', /\bquarter\b/i, /четверт/i],
  ['half', /\bhalf(way)?\b/i, /половин|наполовину|(?<![а-яё])пол(у|-)?(шаг|метр|присед|круг)|полтор/i],
  ['a second', /\b(a|one) second\b/i, /(?<![а-яё])секунду(?![а-яё])/i],
];

/** Wording a coach would not use, with the word to use instead. */
const FORBIDDEN_PHRASES: Record<Lang, readonly (readonly [RegExp, string])[]> = {
  en: [[/\bheav(y|ier) (kettlebells?|dumbbells?|bells?|weights?)\b/i, 'the setup starts light: never ask for a heavy weight']],
  ru: [
    [/тяжёл[а-яё]* (гир|гантел)/i, 'начинают с лёгкого веса: не просите тяжёлый'],
    [
      /наклон[а-яё]*(\s+[а-яё]+){0,3}?\s+от\s+(левого\s+|правого\s+)?(таза|бёдер|бедер|бедра|тазобедренн)|шаг[а-яё]*\s+от\s+бедра/i,
      '«отведите таз назад и наклонитесь с прямой спиной», «сгибаясь в тазобедренных суставах»',
    ],
    [/(?<![а-яё])пусть(?![а-яё])|(?<![а-яё])позволя(й|йте)(?![а-яё])|(?<![а-яё])позволив/i, 'не «пусть», «позволяйте»: назовите само действие'],
    [/(?<![а-яё])дав(ить|ите|и|я|ят|ит)(\s+[а-яё]+)?\s+в(?=\s+(?!сторон))/i, '«упирайтесь», «прижимайте», «давите на»'],
    [/треть силы/i, '«вполсилы», «с небольшим усилием»'],
    [/ровного сопротивления|застрева/i, '«против постоянного сопротивления», «останавливается»'],
    [/(прогиб|прогну|провис|провал|отрыва)[^.\n]*межпозвоночн/i, 'прогнутая или провисшая поясница: «так перегружается поясница»'],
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
  const floor = Array.isArray(text.en.steps) && ON_THE_FLOOR.test([text.en.setup, ...text.en.steps].join('\n'));
  const numbers = {} as Record<Lang, Set<string>>;
  for (const lang of ['en', 'ru'] as const) {
    const t = text[lang];
    if (!Array.isArray(t.steps) || !Array.isArray(t.mistakes) || !Array.isArray(t.aliases)) continue;
    // Each rule runs once over the language's texts joined by line breaks, which no field may hold.
    const body = ALL_TEXT(t).join('\n');
    const short = typeof t.short === 'string' ? t.short : '';
    const at = (problem: string) => problems.push(`(${lang}) ${problem}`);
    if (loaded && !sentences(body).some((one) => STOP_CUE[lang].every((re) => re.test(one)))) {
      at('no stop cue: one sentence must say to stop on pain and on dizziness');
    }
    if (weighted && typeof t.setup === 'string' && !LOAD_HINT[lang].test(t.setup)) {
      at('setup: no load hint; say how light to start');
    }
    if (floor && typeof t.setup === 'string' && !DESK[lang].test(t.setup)) {
      at('setup: done on the floor; say what to do at a desk instead');
    }
    if (isNeckRecord(record)) {
      const moves = [short, t.setup, ...t.steps, t.breathing].join('\n');
      const back = HEAD_BACK[lang].exec(moves)?.[0];
      if (back) at(`“${back}”: the head never goes back in a neck move`);
      const cue = [...STOP_CUE[lang], NECK_TINGLING[lang]];
      if (!sentences(t.steps.join('\n')).some((one) => cue.every((re) => re.test(one)))) {
        at('steps: no stop cue for the neck; one sentence must say to stop on pain, dizziness and tingling');
      }
    }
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
  for (const [field, en, ru] of alignedFields(text)) {
    const per = { en: PER_SIDE.en.test(en), ru: PER_SIDE.ru.test(ru) };
    if (per.en !== per.ru && /^(short|steps)/.test(field)) {
      problems.push(`${field}: per side, arm or leg only in ${per.en ? 'English' : 'Russian'}`);
    }
    for (const [what, enWords, ruWords] of SPELLED_QUANTITIES) {
      const has = { en: enWords.test(en), ru: ruWords.test(ru) };
      if (has.en !== has.ru) problems.push(`${field}: “${what}” only in ${has.en ? 'English' : 'Russian'}`);
    }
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

/** The fields of the two languages side by side, steps and mistakes by their place. */
function alignedFields(text: Record<Lang, Record<string, unknown>>): [string, string, string][] {
  const pairs: [string, string, string][] = [];
  const add = (field: string, en: unknown, ru: unknown) => {
    if (typeof en === 'string' && typeof ru === 'string') pairs.push([field, en, ru]);
  };
  for (const field of ['short', 'setup', 'breathing'] as const) add(field, text.en[field], text.ru[field]);
  for (const field of ['steps', 'mistakes'] as const) {
    const en = text.en[field];
    const ru = text.ru[field];
    if (!Array.isArray(en) || !Array.isArray(ru)) continue;
    en.forEach((item, i) => add(`${field}[${i + 1}]`, item, ru[i]));
  }
  return pairs;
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
        const key = termKey(name);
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

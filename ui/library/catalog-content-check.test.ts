import { readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { catalogRecords } from './catalog-data';
import { checkCatalogContent } from './catalog-content-check';
import type { CatalogClassification, CatalogRecord } from './catalog-types';
import type { MuscleSpec } from './muscle-spec';


// The classification every record must keep: number | id | areas | kinds | equipment | view |
// type | main | extra | joints. Lists keep the order in which the record stores them.
const TABLE = `
| 1 | neck_rolls | shoulders | warmup | none | front | mobility |  | neck | neck |
| 2 | shoulder_rolls | shoulders | warmup | none | back | mobility |  | delts, traps | shoulders |
| 3 | standing_stretch | core | stretch, warmup | none | front | stretch | abs, serratus | delts, obliques |  |
| 4 | torso_twists | back | warmup | none | back | mobility |  | lowerBack | spine |
| 5 | wrist_circles | arms | warmup | none | front | mobility |  | forearms | wrists |
| 6 | side_bends | core | stretch | none | front | stretch | obliques | serratus |  |
| 7 | calf_raises | legs | gymnastics, warmup | none | back |  | calves | achilles |  |
| 8 | hip_circles | core | warmup | none | front | mobility |  | hips, obliques | hips |
| 9 | jumping_jacks | fullbody, legs, shoulders | gymnastics, warmup | none | front |  | quads, delts | shins, adductors |  |
| 10 | high_knees | fullbody, legs, core | gymnastics, warmup | none | front |  | quads, hips | abs, shins |  |
| 11 | squats | legs | gymnastics | none | front |  | quads | adductors, abs |  |
| 12 | butt_kicks | legs | gymnastics, warmup | none | back |  | hamstrings | calves, glutes |  |
| 13 | skaters | fullbody, glutes | gymnastics, warmup | none | back |  | glutes, abductors | hamstrings, calves |  |
| 14 | march_in_place | core, legs | gymnastics, warmup | none | front |  | hips, quads | shins |  |
| 15 | step_jacks | fullbody, shoulders, legs | gymnastics, warmup | none | front |  | delts, adductors | quads, shins |  |
| 16 | mountain_climbers | fullbody, core, legs | gymnastics | none | front |  | abs, quads | delts, chest |  |
| 17 | desk_pushups | chest | gymnastics | furniture | front |  | chest | delts, serratus |  |
| 18 | lunges | glutes, legs | gymnastics | none | back |  | glutes, hamstrings | calves |  |
| 19 | chair_dips | arms | gymnastics | furniture | back |  | triceps | delts |  |
| 20 | wall_sit | legs | gymnastics | none | front |  | quads | adductors |  |
| 21 | plank | core | gymnastics | none | front |  | abs | obliques, delts, quads |  |
| 22 | glute_bridge | glutes | gymnastics | none | back |  | glutes | hamstrings, lowerBack |  |
| 23 | pushups | chest | gymnastics | none | front |  | chest | delts, abs |  |
| 24 | knee_pushups | chest | gymnastics | none | front |  | chest | delts |  |
| 25 | wide_pushups | chest | gymnastics | none | front |  | chest | delts, serratus |  |
| 26 | diamond_pushups | arms | gymnastics | none | back |  | triceps | delts |  |
| 27 | pike_pushups | shoulders | gymnastics | none | front |  | delts | chest, serratus |  |
| 28 | burpees | fullbody, legs, chest | gymnastics | none | front |  | quads, chest | delts, abs |  |
| 29 | jump_squats | legs | gymnastics | none | front |  | quads | shins, abs |  |
| 30 | sumo_squats | legs | gymnastics | none | front |  | adductors, quads | abs |  |
| 31 | reverse_lunges | legs | gymnastics | none | front |  | quads | adductors, abs |  |
| 32 | side_lunges | legs | gymnastics | none | front |  | adductors, quads | hips |  |
| 33 | single_leg_bridge | glutes | gymnastics | none | back |  | glutes | hamstrings, lowerBack |  |
| 34 | donkey_kicks | glutes | gymnastics | none | back |  | glutes | hamstrings |  |
| 35 | fire_hydrants | glutes | gymnastics | none | back |  | abductors, glutes |  |  |
| 36 | superman | back | gymnastics | none | back |  | lowerBack | glutes, traps |  |
| 37 | reverse_snow_angels | back, shoulders | gymnastics | none | back |  | traps, delts | lowerBack |  |
| 38 | bird_dog | back, glutes | gymnastics | none | back |  | lowerBack, glutes | delts, hamstrings |  |
| 39 | side_plank | core | gymnastics | none | front |  | obliques | abs, delts |  |
| 40 | plank_shoulder_taps | core, shoulders | gymnastics | none | front |  | abs, delts | obliques |  |
| 41 | crunches | core | gymnastics | none | front |  | abs | obliques |  |
| 42 | bicycle_crunches | core | gymnastics | none | front |  | obliques, abs | hips |  |
| 43 | leg_raises | core | gymnastics | none | front |  | abs, hips | quads |  |
| 44 | dead_bug | core | gymnastics | none | front |  | abs | hips |  |
| 45 | hollow_hold | core | gymnastics | none | front |  | abs | hips, quads |  |
| 46 | inchworm | fullbody, shoulders, core | gymnastics | none | front |  | delts, abs | chest |  |
| 47 | bear_crawl | fullbody, shoulders, legs | gymnastics | none | front |  | delts, quads | abs |  |
| 48 | cat_cow | back | warmup | none | back | mobility |  | lowerBack | spine |
| 49 | childs_pose | back | stretch | none | back | stretch | lats, lowerBack | glutes |  |
| 50 | hamstring_stretch | legs | stretch | none | back | stretch | hamstrings | calves |  |
| 51 | quad_stretch | legs | stretch | none | front | stretch | quads | hips |  |
| 52 | hip_flexor_stretch | core | stretch | none | front | stretch | hips | quads |  |
| 53 | chest_stretch | chest | stretch | none | front | stretch | chest | delts |  |
| 54 | db_goblet_squat | legs | strength | dumbbells | front |  | quads | adductors, abs |  |
| 55 | db_sumo_squat | legs | strength | dumbbells | front |  | adductors, quads | abs |  |
| 56 | db_lunges | legs | strength | dumbbells | front |  | quads | adductors |  |
| 57 | db_step_up | glutes | strength | dumbbells, furniture | back |  | glutes | hamstrings, calves |  |
| 58 | db_romanian_deadlift | legs, glutes | strength | dumbbells | back |  | hamstrings, glutes | lowerBack |  |
| 59 | db_calf_raise | legs | strength | dumbbells | back |  | calves | achilles |  |
| 60 | db_floor_press | chest | strength | dumbbells | front |  | chest | delts |  |
| 61 | db_floor_fly | chest | strength | dumbbells | front |  | chest | delts |  |
| 62 | db_pullover | back | strength | dumbbells | back |  | lats | triceps |  |
| 63 | db_shoulder_press | shoulders | strength | dumbbells | front |  | delts | serratus |  |
| 64 | db_lateral_raise | shoulders | strength | dumbbells | back |  | delts | traps |  |
| 65 | db_front_raise | shoulders | strength | dumbbells | front |  | delts | chest |  |
| 66 | db_reverse_fly | shoulders, back | strength | dumbbells | back |  | delts, traps | lats |  |
| 67 | db_bent_over_row | back | strength | dumbbells | back |  | lats | traps, delts |  |
| 68 | db_one_arm_row | back | strength | dumbbells, furniture | back |  | lats | traps, forearms |  |
| 69 | db_shrugs | back | strength | dumbbells | back |  | traps | forearms |  |
| 70 | db_biceps_curl | arms | strength | dumbbells | front |  | biceps | forearms |  |
| 71 | db_hammer_curl | arms | strength | dumbbells | front |  | biceps, forearms |  |  |
| 72 | db_overhead_extension | arms | strength | dumbbells | back |  | triceps | delts |  |
| 73 | db_kickback | arms | strength | dumbbells | back |  | triceps | delts |  |
| 74 | db_russian_twist | core | strength | dumbbells | front |  | obliques | abs |  |
| 75 | db_thruster | fullbody, legs, shoulders | strength | dumbbells | front |  | quads, delts | abs |  |
| 76 | kb_swing | fullbody, glutes, legs | strength | kettlebell | back |  | glutes, hamstrings | lowerBack |  |
| 77 | kb_goblet_squat | legs | strength | kettlebell | front |  | quads | adductors, abs |  |
| 78 | kb_reverse_lunge | legs | strength | kettlebell | front |  | quads | adductors |  |
| 79 | kb_deadlift | glutes, legs | strength | kettlebell | back |  | glutes, hamstrings | lowerBack, forearms |  |
| 80 | kb_single_leg_deadlift | legs, glutes | strength | kettlebell | back |  | hamstrings, glutes | lowerBack |  |
| 81 | kb_clean | fullbody, glutes, back | strength | kettlebell | back |  | glutes, traps | hamstrings, forearms |  |
| 82 | kb_press | shoulders | strength | kettlebell | front |  | delts | serratus |  |
| 83 | kb_snatch | fullbody, shoulders, glutes | strength | kettlebell | back |  | delts, glutes | traps, hamstrings |  |
| 84 | kb_high_pull | back, shoulders | strength | kettlebell | back |  | traps, delts | glutes |  |
| 85 | kb_row | back | strength | kettlebell | back |  | lats | traps |  |
| 86 | kb_halo | shoulders | strength | kettlebell | back |  | delts | traps |  |
| 87 | kb_windmill | core | strength | kettlebell | front |  | obliques | delts, hips |  |
| 88 | kb_turkish_getup | fullbody, shoulders, core | strength | kettlebell | front |  | delts, abs | obliques, quads |  |
| 89 | kb_russian_twist | core | strength | kettlebell | front |  | obliques | abs |  |
| 90 | kb_farmer_walk | back, arms | strength | kettlebell | back |  | traps, forearms | lowerBack |  |
| 91 | band_squat | legs | strength | band | front |  | quads | adductors |  |
| 92 | band_lateral_walk | glutes | strength | band | back |  | abductors, glutes |  |  |
| 93 | band_clamshell | glutes | strength | band | back |  | abductors, glutes |  |  |
| 94 | band_glute_kickback | glutes | strength | band | back |  | glutes | hamstrings |  |
| 95 | band_good_morning | legs, back | strength | band | back |  | hamstrings, lowerBack | glutes |  |
| 96 | band_chest_press | chest | strength | band | front |  | chest | delts |  |
| 97 | band_shoulder_press | shoulders | strength | band | front |  | delts | serratus |  |
| 98 | band_lateral_raise | shoulders | strength | band | back |  | delts | traps |  |
| 99 | band_pull_apart | shoulders, back | strength | band | back |  | delts, traps |  |  |
| 100 | band_face_pull | shoulders, back | strength | band | back |  | delts, traps |  |  |
| 101 | band_row | back | strength | band | back |  | lats | traps, delts |  |
| 102 | band_lat_pulldown | back | strength | band | back |  | lats | traps |  |
| 103 | band_biceps_curl | arms | strength | band | front |  | biceps | forearms |  |
| 104 | band_triceps_pushdown | arms | strength | band | back |  | triceps |  |  |
| 105 | band_pallof_press | core | strength | band | front |  | obliques, abs |  |  |
| 106 | band_woodchop | core | strength | band | front |  | obliques | delts, abs |  |
| 107 | pullups | back | gymnastics | pullup_bar | back |  | lats | delts, forearms |  |
| 108 | chinups | arms | gymnastics | pullup_bar | front |  | biceps | forearms, delts |  |
| 109 | hanging_knee_raises | core | gymnastics | pullup_bar | front |  | abs, hips | forearms |  |
| 110 | dead_hang | arms, back | gymnastics | pullup_bar | back |  | forearms, lats | delts |  |
| 111 | bar_dips | arms | gymnastics | dip_bars | back |  | triceps | delts |  |
| 112 | bar_l_sit | core | gymnastics | dip_bars | front |  | abs, hips | quads, delts |  |
| 113 | wall_bar_leg_raises | core | gymnastics | wall_bars | front |  | abs, hips | forearms |  |
| 114 | wall_bar_hamstring_stretch | legs | stretch | wall_bars | back | stretch | hamstrings | calves |  |
| 115 | standing_back_extension | back | warmup | none | back | mobility |  | lowerBack | spine |
| 116 | standing_cat_cow | back, core | warmup | furniture | back | mobility |  | lowerBack | spine, hips |
| 117 | seated_pelvic_tilt | core, back | warmup | furniture | front | mobility |  | abs, hips | hips, spine |
| 118 | seated_sciatic_slider | legs, back | warmup, stretch | furniture | back | stretch | hamstrings | calves, glutes |  |
| 119 | seated_figure_four | glutes | stretch | furniture | back | stretch | glutes, abductors | lowerBack |  |
| 120 | standing_hip_flexor_stretch | core, legs | stretch | none | front | stretch | hips | quads, abs |  |
| 121 | chin_tucks | shoulders | gymnastics | none | front |  | neck |  |  |
| 122 | neck_isometrics | shoulders | gymnastics | none | front |  | neck | delts |  |
| 123 | upper_trap_stretch | shoulders | stretch | none | back | stretch | traps | delts |  |
| 124 | scapular_squeeze | back, shoulders | gymnastics | none | back |  | traps | delts, lats |  |
| 125 | chair_thoracic_extension | back | warmup, stretch | furniture | back | mobility |  | traps, lats | spine |
| 126 | standing_open_book | back | warmup | none | back | mobility |  | lats, traps | spine, shoulders |
| 127 | wall_slides | shoulders, back | gymnastics | none | back |  | traps, delts | lats |  |
| 128 | self_resisted_lateral_raise | shoulders | gymnastics | none | back |  | delts | traps |  |
| 129 | self_resisted_shrugs | shoulders, back | gymnastics | none | back |  | traps | delts, forearms |  |
| 130 | desk_bird_dog | back, glutes | gymnastics | furniture | back |  | lowerBack, glutes | hamstrings, delts |  |
| 131 | wall_side_plank | core | gymnastics | none | front |  | obliques | abs, delts |  |
| 132 | palm_press_antirotation | core | gymnastics | none | front |  | obliques, abs | chest, delts |  |
| 133 | chair_sit_to_stand | legs, glutes | gymnastics | furniture | front |  | quads | adductors, abs |  |
| 134 | standing_hip_extension | glutes | gymnastics | none | back |  | glutes | hamstrings, lowerBack |  |
| 135 | standing_hip_abduction | glutes | gymnastics | none | back |  | abductors, glutes | lowerBack |  |
`;

function parseTable(table: string): CatalogClassification[] {
  const list = (cell: string) => (cell === '' ? undefined : cell.split(',').map((item) => item.trim()));
  return table
    .trim()
    .split('\n')
    .map((row) => {
      const [, id, areas, kinds, equipment, view, type, main, extra, joints] = row
        .split('|')
        .slice(1, -1)
        .map((cell) => cell.trim());
      const muscles = { view } as MuscleSpec;
      if (type) muscles.type = type as MuscleSpec['type'];
      if (main) muscles.main = list(main) as MuscleSpec['main'];
      if (extra) muscles.extra = list(extra) as MuscleSpec['extra'];
      if (joints) muscles.joints = list(joints) as MuscleSpec['joints'];
      return { id, areas: list(areas!), kinds: list(kinds!), equipment: list(equipment!), muscles } as CatalogClassification;
    });
}

const expected = parseTable(TABLE);

describe('catalog content', () => {
  it('meets every rule', () => {
    const problems = checkCatalogContent(catalogRecords, { expected });
    expect(problems.join('\n')).toBe('');
  });

  it('keeps one file per record, named by its number and id, in catalog order', () => {
    const dir = fileURLToPath(new URL('./catalog-data/', import.meta.url));
    const files = readdirSync(dir).filter((name) => /^\d{3}-/.test(name)).sort();
    expect(files).toEqual(expected.map((record, i) => `${String(i + 1).padStart(3, '0')}-${record.id}.ts`));
  });

  it('writes the texts of the warm-up records', () => {
    expect(catalogRecords.slice(0, 8).every((record) => record.text)).toBe(true);
  });

  it('has a reference table that agrees with the counts the catalog is known by', () => {
    const tally = (pick: (r: CatalogClassification) => readonly string[]) => {
      const counts: Record<string, number> = {};
      for (const record of expected) for (const value of pick(record)) counts[value] = (counts[value] ?? 0) + 1;
      return counts;
    };
    const sizes = (pick: (r: CatalogClassification) => readonly unknown[]) => tally((r) => [String(pick(r).length)]);
    expect(expected).toHaveLength(135);
    expect(new Set(expected.map((r) => r.id)).size).toBe(135);
    expect(tally((r) => r.areas)).toEqual({ legs: 35, glutes: 22, arms: 13, shoulders: 30, chest: 9, back: 32, core: 30, fullbody: 13 });
    expect(tally((r) => r.kinds)).toEqual({ warmup: 20, stretch: 13, gymnastics: 59, strength: 53 });
    expect(tally((r) => r.equipment)).toEqual({
      none: 65, band: 16, dumbbells: 22, kettlebell: 15, pullup_bar: 4, wall_bars: 2, dip_bars: 2, furniture: 11,
    });
    expect(sizes((r) => r.areas)).toEqual({ 1: 98, 2: 25, 3: 12 });
    expect(sizes((r) => r.kinds)).toEqual({ 1: 125, 2: 10 });
    expect(sizes((r) => r.equipment)).toEqual({ 1: 133, 2: 2 });
    expect(tally((r) => [r.muscles.view])).toEqual({ front: 69, back: 66 });
    expect(tally((r) => [Object.keys(r.muscles).join()])).toEqual({
      'view,main,extra': 103,
      'view,type,main,extra': 12,
      'view,type,extra,joints': 11,
      'view,main': 9,
    });
    expect(tally((r) => r.muscles.joints ?? [])).toEqual({ spine: 7, hips: 3, shoulders: 2, neck: 1, wrists: 1 });
  });
});

describe('content check', () => {
  const good = catalogRecords[0]!;
  const clone = (): CatalogRecord => structuredClone(good);
  const texts = (record: CatalogRecord) => record.text!;

  it.each<[string, (record: CatalogRecord) => void, string]>([
    ['a missing language', (r) => delete (r.text as Partial<CatalogRecord['text']>)!.ru, 'text: languages en'],
    ['an empty string', (r) => (texts(r).en.breathing = ''), '(en) breathing: empty'],
    ['blanks around a step', (r) => (texts(r).ru.steps[0] = ' Шаг.'), '(ru) steps[1]: blanks'],
    ['a straight apostrophe', (r) => (texts(r).en.setup = "Don't slouch."), '(en) setup: straight quote'],
    ['English left in the Russian text', (r) => (texts(r).ru.short = 'Roll your head slowly, five times.'), '(ru) short: no Cyrillic'],
    ['too few steps', (r) => texts(r).en.steps.splice(3), '(en) steps: 3, expected 4 to 5'],
    ['too many mistakes', (r) => texts(r).ru.mistakes.push('Ещё одна.'), '(ru) mistakes: 5, expected 3 to 4'],
    ['step counts that differ', (r) => texts(r).en.steps.push('Rest.'), 'steps: 5 in English, 4 in Russian'],
    ['no aliases', (r) => (texts(r).en.aliases = []), '(en) aliases: 0, expected 1 to 6'],
    ['a long name', (r) => (texts(r).en.name = 'Neck rolls '.repeat(4).trim()), '(en) name length: 43'],
    ['a short text of a few words', (r) => (texts(r).en.short = 'Roll.'), '(en) short length: 5'],
    ['an alias repeating the name', (r) => texts(r).en.aliases.push('NECK ROLLS'), '(en) name and aliases'],
    ['a changed classification', (r) => (r.muscles = { view: 'back', main: ['traps'] }), 'muscles: {"view":"back"'],
    ['a calque', (r) => (texts(r).ru.steps[1] = 'Подставьте голову вправо.'), '(ru) “Подставьте”: ногу приставляют'],
    ['a second word for repetitions', (r) => (texts(r).ru.steps[3] = 'Сделайте 5 повторов в каждую сторону.'), '(ru) “повторов”'],
    ['soft knees', (r) => (texts(r).ru.setup = 'Встаньте прямо, колени мягкие.'), '(ru) “колени мягк”'],
    ['a request to hold the breath', (r) => (texts(r).en.steps[0] = 'Hold your breath and lower your chin.'), '(en) “Hold your breath”'],
    ['a short text of two sentences', (r) => (texts(r).ru.short = 'Медленно вращайте головой. По 5 раз в каждую сторону.'), '(ru) short: more than one sentence'],
    ['a count in the short text that the steps do not give', (r) => (texts(r).en.short = 'Slowly roll your head in a circle, 5 to 8 times each way.'), '(en) short: 5–8 named but not in the steps'],
    ['numbers that differ between the languages', (r) => (texts(r).ru.steps[3] = 'Сделайте 6 медленных кругов, затем 6 в обратную сторону.'), 'numbers differ: only in English -; only in Russian 6'],
    ['a count per side that Russian drops', (r) => (texts(r).ru.short = 'Медленно перекатывайте голову от плеча к плечу — по 5 раз.'), 'short: per side, arm or leg only in English'],
    ['a quantity in words that only Russian gives', (r) => (texts(r).ru.steps[0] = 'Наклоните голову вправо и задержитесь на секунду.'), 'steps[1]: “a second” only in Russian'],
    ['two spellings of one alias', (r) => texts(r).en.aliases.push('Neck-circles'), '(en) aliases: “Neck circles” and “Neck-circles” are one term'],
    ['a neck circle taken round the back', (r) => (texts(r).en.steps[2] = 'Carry on around the back to the left shoulder.'), '(en) “around the back”: the head never goes back'],
    ['a head tipped back', (r) => (texts(r).ru.steps[2] = 'Запрокиньте голову и вернитесь вправо.'), '(ru) “Запрокин”: the head never goes back'],
    ['a neck move whose steps lack the stop cue', (r) => texts(r).ru.steps.splice(-1, 1, 'Сделайте по 5 полукругов в каждую сторону.'), '(ru) steps: no stop cue for the neck'],
    ['a hinge “from the pelvis”', (r) => (texts(r).ru.setup = 'Наклонитесь вперёд от таза с прямой спиной.'), '(ru) “Наклонитесь вперёд от таза”'],
    ['“let” as «пусть»', (r) => (texts(r).ru.steps[1] = 'Пусть голова медленно перекатится влево.'), '(ru) “Пусть”'],
    ['“press into” as «давить в»', (r) => (texts(r).ru.steps[1] = 'Давите головой в ладонь.'), '(ru) “Давите головой в”'],
    ['a third of one’s strength', (r) => (texts(r).ru.steps[1] = 'Давите на ладонь на треть силы.'), '(ru) “треть силы”'],
    ['a move that «застревает»', (r) => (texts(r).ru.mistakes[1] = 'Голова застревает у плеча.'), '(ru) “застрева”'],
    ['discs blamed for an arched back', (r) => (texts(r).ru.mistakes[1] = 'Поясница прогибается — так перегружаются межпозвоночные диски.'), '(ru) “прогибается — так перегружаются межпозвоночн”'],
  ])('reports %s', (_, spoil, message) => {
    const record = clone();
    spoil(record);
    const problems = checkCatalogContent([record], { expected: expected.slice(0, 1) });
    expect(problems.join('\n')).toContain(`#1 neck_rolls: ${message}`);
  });

  it('reports a name taken by another record, in either language', () => {
    const second = structuredClone(catalogRecords[1]!);
    second.text!.en.aliases.push('Head rolls');
    second.text!.en.aliases.push('Neck-circles');
    second.text!.ru.aliases.push('круги ГОЛОВОЙ');
    const problems = checkCatalogContent([good, second], { expected: expected.slice(0, 2) });
    expect(problems).toEqual([
      '#2 shoulder_rolls: (en) “Head rolls” is already a name or alias of #1 neck_rolls',
      '#2 shoulder_rolls: (en) “Neck-circles” is already a name or alias of #1 neck_rolls',
      '#2 shoulder_rolls: (ru) “круги ГОЛОВОЙ” is already a name or alias of #1 neck_rolls',
    ]);
  });

  const at = (id: string) => catalogRecords.findIndex((r) => r.id === id);
  const swing = at('kb_swing');
  const jacks = at('jumping_jacks');
  it.each<[string, number, (record: CatalogRecord) => void, string]>([
    ['a weighted move without a stop cue', swing, (r) => texts(r).en.steps.splice(-1, 1, 'Do 10 to 15 swings.'), '(en) no stop cue'],
    ['a stop cue that forgets dizziness', swing, (r) => texts(r).ru.steps.splice(-1, 1, 'Сделайте 10–15 махов. При боли в пояснице остановитесь.'), '(ru) no stop cue'],
    ['a weighted move that does not say how light to start', swing, (r) => (texts(r).en.setup = 'Stand with the kettlebell in front of you.'), '(en) setup: no load hint'],
    ['a jump without a stop cue', jacks, (r) => texts(r).ru.steps.splice(-1, 1, 'Если сбивается дыхание, снизьте темп.'), '(ru) no stop cue'],
    ['a band move without a stop cue', at('band_squat'), (r) => texts(r).en.steps.splice(-1, 1, 'Do 12 to 15 squats.'), '(en) no stop cue'],
    ['a band move that does not say how light a band to take', at('band_row'), (r) => (texts(r).ru.setup = 'Сядьте на стул и заведите резинку за ножку стола.'), '(ru) setup: no load hint'],
    ['a heavy bell asked for', at('kb_farmer_walk'), (r) => (texts(r).en.short = 'Walk tall for 30 to 40 seconds with a heavy kettlebell in each hand.'), '(en) “heavy kettlebell”'],
    ['a floor move with nothing to do at a desk', at('crunches'), (r) => (texts(r).en.setup = 'Lie on your back on a mat, knees bent.'), '(en) setup: done on the floor; say what to do at a desk instead'],
    ['ё and е spellings of one alias', at('calf_raises'), (r) => texts(r).ru.aliases.push('Подъемы пяток'), '(ru) aliases: “Подъёмы пяток” and “Подъемы пяток” are one term'],
  ])('reports %s', (_, index, spoil, message) => {
    const record = structuredClone(catalogRecords[index]!);
    spoil(record);
    const problems = checkCatalogContent([record], { expected: expected.slice(index, index + 1) });
    expect(problems.join('\n')).toContain(`#1 ${record.id}: ${message}`);
  });

  it('reports a record without texts', () => {
    const { text: _text, ...bare } = catalogRecords[8]!;
    expect(checkCatalogContent([bare], { expected: expected.slice(8, 9) })).toEqual(['#1 jumping_jacks: text: missing']);
  });
});

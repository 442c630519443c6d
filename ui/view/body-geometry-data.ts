// The body figure as drawn on a 100 x 200 design grid: x grows to the right, y from the top of
// the head (0) to the soles (200), centre line at x = 50. Every shape is the left half of the
// drawing; the right half is its mirror image. Points marked CORNER keep a sharp corner when the
// outline is smoothed. Keep these numbers exactly as they are: the icons' look depends on them.

import type { FigureView, JointId, MuscleId } from '../library/muscle-spec';
import type { FigureSex } from './body-geometry';

/** x, y and an optional corner mark. */
export type DesignPoint = readonly [x: number, y: number, corner?: true];
export type PointList = readonly DesignPoint[];
/** Sorted (key, value) pairs for linear interpolation. */
export type LookupTable = readonly (readonly [key: number, value: number])[];

const CORNER = true;

/** Design y to drawn y, the same for both figures: a shorter trunk and longer legs. */
export const HEIGHT_MAP: LookupTable = [
  [0, 0], [28, 27], [37, 35], [61, 55], [90, 78], [113, 100], [145, 141], [181, 182], [200, 200],
];

/** Design y to a factor on the distance from the centre line. */
export const WIDTH_PROFILE: Readonly<Record<FigureSex, LookupTable>> = {
  m: [[0, 1], [30, 0.95], [45, 0.93], [90, 0.95], [113, 0.97], [200, 0.98]],
  f: [
    [0, 0.94], [28, 0.9], [40, 0.84], [62, 0.85], [86, 0.8],
    [100, 0.92], [112, 0.97], [128, 0.96], [146, 0.93], [200, 0.92],
  ],
};

/** Arms take one width factor along their whole length instead of the profile. */
export const ARM_WIDTH: Readonly<Record<FigureSex, number>> = { m: 0.93, f: 0.84 };
/** The narrower female arm would float off the shoulder; this moves it back toward the trunk. */
export const ARM_SHIFT: Readonly<Record<FigureSex, number>> = { m: 0, f: 0.4 };

export const ARM_REGIONS: ReadonlySet<MuscleId> = new Set<MuscleId>(['biceps', 'triceps', 'forearms', 'hands']);

export const SILHOUETTE = {
  head: [[50, 3], [57.5, 5.5], [59.5, 13], [58.5, 20], [55.5, 25.5], [50, 28], [44.5, 25.5], [41.5, 20], [40.5, 13], [42.5, 5.5]] as PointList,
  neck: [[44.5, 20], [55.5, 20], [56.5, 33], [43.5, 33]] as PointList,
  trunkLeftHalf: [[50, 28.5], [44.5, 29.5], [37, 33.5], [29, 36.5], [23.5, 40.5], [20.8, 47], [21, 54], [25, 58.5], [29.5, 61, CORNER], [31, 70], [33.5, 81], [34, 90], [32.5, 99], [34, 107], [42, 111], [50, 113, CORNER]] as PointList,
  arm: [[23, 50], [19.5, 58], [18, 68], [18.2, 78], [17, 86], [15.4, 95], [15.6, 104], [16.6, 111], [15, 117], [15.8, 124], [19.5, 127], [23, 123], [23.2, 115], [22.8, 110], [25, 99], [27.5, 88], [28.8, 78], [29.6, 66], [29, 56]] as PointList,
  leg: [[32.5, 99], [30.6, 112], [30, 124], [31.6, 136], [34.5, 146], [33, 157], [34, 168], [37.6, 181], [35.8, 187], [37.5, 191], [46.4, 191.2], [46.6, 186], [45.6, 181], [47, 165], [47, 153], [46.5, 145], [48.6, 133], [49.7, 120], [50, 111]] as PointList,
} as const;

export const HAIR: Readonly<Record<FigureSex, Readonly<Record<FigureView, PointList>>>> = {
  m: {
    front: [[50, 2.4], [57.6, 4.8], [59.7, 11.5], [57.4, 9.4], [50, 7.8], [42.6, 9.4], [40.3, 11.5], [42.4, 4.8]],
    back: [[50, 2.5], [57.5, 5], [59.8, 12.5], [58.8, 18], [54, 20.5], [46, 20.5], [41.2, 18], [40.2, 12.5], [42.5, 5]],
  },
  f: {
    front: [[50, 1.5], [58.5, 4], [61.5, 11], [61, 19], [59.5, 26], [56.5, 23], [57.2, 14], [53, 7.5], [47, 7.5], [42.8, 14], [43.5, 23], [40.5, 26], [39, 19], [38.5, 11], [41.5, 4]],
    back: [[50, 1.5], [58.5, 4], [61.5, 11], [61, 19], [58, 26], [53.5, 29], [50, 29.5], [46.5, 29], [42, 26], [39, 19], [38.5, 11], [41.5, 4]],
  },
};

// These four look the same from the front and from the back.
const DELTS_SHAPES: readonly PointList[] = [[[29.5, 38.5], [24.5, 41.5], [22, 47], [22.3, 53.5], [25.2, 56.5], [28.8, 51], [31.8, 44.5]]];
const FOREARMS_SHAPES: readonly PointList[] = [[[19.5, 85], [17, 93], [17.3, 103], [19.3, 109.5], [22.3, 108.5], [24.6, 97], [26.5, 87]]];
const HANDS_SHAPES: readonly PointList[] = [[[16.5, 113], [16.4, 122], [19.4, 125], [22, 121.5], [22, 113.5]]];
const FEET_SHAPES: readonly PointList[] = [[[38, 185], [38.6, 190], [45.6, 190], [45.6, 185.5]]];

/** Per view, every muscle region in drawing order with its shapes. */
export const REGIONS: Readonly<Record<FigureView, readonly (readonly [MuscleId, readonly PointList[]])[]>> = {
  front: [
    ['neck', [[[45.2, 22], [47.5, 22], [49, 32], [46.5, 33]]]],
    ['delts', DELTS_SHAPES],
    ['chest', [[[48.6, 37.5], [40, 37], [33.5, 40], [31.2, 46], [32, 53.5], [36.5, 59.5], [43, 61], [48.6, 58.5, CORNER]]]],
    ['abs', [
      [[43.6, 63.5], [48.8, 63], [48.8, 70.5], [43.4, 71.2]],
      [[43.4, 73], [48.8, 72.5], [48.8, 80], [43.3, 80.5]],
      [[43.3, 82.3], [48.8, 82], [48.8, 89.5], [43.6, 90]],
      [[43.8, 92], [48.8, 91.5], [48.8, 104], [46.5, 103]],
    ]],
    ['obliques', [[[37, 63], [41.6, 64.5], [41.5, 79], [41.6, 92], [38.2, 95.5], [35.3, 89], [34.3, 78], [33, 69]]]],
    ['hips', [[[35.6, 100], [40, 99], [45.4, 106.5], [47.2, 111], [42, 110], [36, 106]]]],
    ['biceps', [[[24.3, 56.5], [21, 63], [20.3, 71], [22, 78.5], [25.8, 79.5], [28, 71], [28, 61]]]],
    ['forearms', FOREARMS_SHAPES],
    ['hands', HANDS_SHAPES],
    ['quads', [
      [[34.3, 107.5], [32, 120], [32.4, 132], [35.6, 141], [39.6, 142.8], [41.4, 132], [42.8, 119], [42, 110.5]],
      [[45.4, 125.5], [47.8, 127.5], [47.6, 132], [46, 139.5], [42.4, 143.6], [41.2, 138.6], [42.6, 130]],
    ]],
    ['adductors', [[[44.2, 112.4], [47.6, 112.8], [49.6, 115.5], [49.3, 123], [47.6, 125], [44.8, 121.5], [43.6, 116.5]]]],
    ['serratus', [[[31.8, 55.5], [34.6, 59.8], [35.6, 62.2], [33.4, 65.2], [32, 61.5]]]],
    ['shins', [[[36.6, 151], [35.4, 161], [37.8, 177], [40.4, 177.5], [41.6, 164], [41, 151.5]]]],
    ['feet', FEET_SHAPES],
  ],
  back: [
    ['neck', [[[45.2, 20], [49, 20], [49, 28], [45, 29]]]],
    ['traps', [[[49, 26], [44.5, 30], [32, 37.4], [37.5, 41.5], [44, 50], [49, 63, CORNER]]]],
    ['delts', DELTS_SHAPES],
    ['lats', [[[31.6, 47], [30.6, 58], [32.6, 70], [36.4, 82], [42.5, 80], [46.5, 68], [42.5, 56], [37, 46.5]]]],
    ['lowerBack', [[[44.2, 82.5], [42.8, 90], [43.4, 97.5], [48.8, 99], [48.8, 79]]]],
    ['abductors', [[[32.6, 92.4], [37, 91.4], [42.4, 95], [38.4, 98.6], [34.2, 102.5], [32.4, 98]]]],
    ['glutes', [[[34.3, 99.5], [33, 108], [35.8, 116], [42.5, 119.5], [48.8, 116], [49, 104], [45, 100]]]],
    ['triceps', [[[23, 55.5], [20, 63], [19.6, 72], [21.5, 79.5], [25.2, 78], [27.2, 69], [27.4, 59]]]],
    ['forearms', FOREARMS_SHAPES],
    ['hands', HANDS_SHAPES],
    ['hamstrings', [[[34.2, 121.5], [33.2, 132], [36, 142.5], [41.5, 145], [46.6, 140], [48.4, 128], [46, 121], [40, 120.5]]]],
    ['calves', [[[34.6, 150], [33.6, 159], [35.8, 169.5], [40, 167.5], [43.4, 171.5], [46.4, 162], [45.8, 151], [41, 147.6]]]],
    ['achilles', [[[40.2, 171.8], [43.2, 172.6], [43, 184.2], [40.4, 184.2]]]],
    ['feet', FEET_SHAPES],
  ],
};

/** Shapes the female figure draws instead of the region's own; both are front-view regions. */
export const FEMALE_REGIONS: Readonly<Partial<Record<MuscleId, readonly PointList[]>>> = {
  chest: [[[48.6, 40], [41, 40], [35.5, 43.5], [32.5, 50], [33.6, 57], [38.5, 62], [45, 62.5], [48.6, 59, CORNER]]],
  abs: [[[43.8, 64], [48.8, 64], [48.8, 80], [43.6, 80.5]], [[43.8, 82.5], [48.8, 82.5], [48.8, 103], [46.5, 103], [43.6, 92]]],
};

/** Where a joint's ring sits on the left side; `spine` has a row of markers instead. */
export const JOINT_ANCHORS: Readonly<Record<Exclude<JointId, 'spine'>, DesignPoint>> = {
  neck: [50, 30],
  shoulders: [25.2, 46.5],
  elbows: [20.4, 83],
  wrists: [19.2, 111],
  hips: [37, 104],
  knees: [40.4, 147],
  ankles: [41.6, 182],
};

export const SPINE_POINTS: PointList = [[50, 38], [50, 48], [50, 58], [50, 68], [50, 78], [50, 88], [50, 98]];

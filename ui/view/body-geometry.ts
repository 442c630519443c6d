// Turns the design-grid shapes of the body figure into SVG path text and decides what one
// exercise's drawing shows. No DOM here, so all of it can be checked without a browser.

import type { Figure } from '../core/settings';
import type { FigureView, JointId, MuscleId, MuscleSpec, MuscleSpecType } from '../library/muscle-spec';
import {
  ARM_REGIONS,
  ARM_SHIFT,
  ARM_WIDTH,
  FEMALE_REGIONS,
  HAIR,
  HEIGHT_MAP,
  JOINT_ANCHORS,
  REGIONS,
  SILHOUETTE,
  SPINE_POINTS,
  WIDTH_PROFILE,
  type DesignPoint,
  type LookupTable,
  type PointList,
} from './body-geometry-data';

/** Which body the icons show: the `figure` setting. */
export type FigureSex = Figure;

export interface DrawnPoint {
  readonly x: number;
  readonly y: number;
  readonly corner: boolean;
}

export interface RegionPaths {
  readonly id: MuscleId;
  /** Per shape, the left path and then its mirror image. */
  readonly paths: readonly string[];
}

export interface FigureGeometry {
  /** Head, neck, trunk, left arm, right arm, left leg, right leg. */
  readonly silhouette: readonly string[];
  readonly hair: string;
  /** In drawing order. */
  readonly regions: readonly RegionPaths[];
  /** Smallest and largest drawn y of each region. */
  readonly extents: ReadonlyMap<MuscleId, readonly [top: number, bottom: number]>;
}

export interface JointMarker {
  readonly x: number;
  readonly y: number;
  /** The spine's row of markers is drawn smaller than a single joint's ring. */
  readonly small: boolean;
}

/** Theme token (without the leading dashes) that colours the highlighted muscles. */
export type HighlightToken = 'muscle' | 'stretch' | 'joint';

export interface FigureDrawing {
  readonly viewBox: string;
  readonly silhouette: readonly string[];
  readonly hair: string;
  /** Paths of every region neither main nor extra: the light outline tone. */
  readonly rest: readonly string[];
  readonly extra: readonly string[];
  readonly main: readonly string[];
  readonly highlight: HighlightToken;
  readonly joints: readonly JointMarker[];
}

/** Linear interpolation in a table sorted by key; past the last key, the last value. */
export function interpolate(table: LookupTable, t: number): number {
  const last = table[table.length - 1]!;
  if (t > last[0]) return last[1];
  let i = 1;
  while (i < table.length - 1 && table[i]![0] < t) i++;
  const [k0, v0] = table[i - 1]!;
  const [k1, v1] = table[i]!;
  return v0 + ((t - k0) * (v1 - v0)) / (k1 - k0);
}

/** Places design points on the drawn figure of `sex`: heights remapped, widths narrowed. */
export function shapePoints(points: PointList, sex: FigureSex, arm: boolean): DrawnPoint[] {
  return points.map(([x, y, corner]) => {
    // The width factor is read at the design height, not the remapped one.
    const w = arm ? ARM_WIDTH[sex] : interpolate(WIDTH_PROFILE[sex], y);
    const s = arm ? ARM_SHIFT[sex] : 0;
    return { x: 50 + (x - 50) * w + s, y: interpolate(HEIGHT_MAP, y), corner: corner === true };
  });
}

export function mirrorPoints(points: readonly DrawnPoint[]): DrawnPoint[] {
  return points.map((p) => ({ x: 100 - p.x, y: p.y, corner: p.corner }));
}

/** One decimal, halves upward, shortest form ("30", "30.1", never "-0"). */
export function formatNumber(value: number): string {
  // Shaped coordinates are products of decimals, so an exact half often arrives as ...4999999;
  // the nudge lets it round up as a half should.
  const tenths = Math.floor(value * 10 + 0.5 + 1e-7);
  return String(tenths === 0 ? 0 : tenths / 10);
}

/**
 * A closed curve through every point: each segment's handles follow the line through its
 * neighbours (a sixth of it), except at corner points, which get no handle on either side.
 */
export function smoothPath(points: readonly DrawnPoint[]): string {
  const n = points.length;
  const at = (i: number) => points[((i % n) + n) % n]!;
  const num = formatNumber;
  let d = `M${num(at(0).x)} ${num(at(0).y)}`;
  for (let i = 0; i < n; i++) {
    const p0 = at(i - 1);
    const p1 = at(i);
    const p2 = at(i + 1);
    const p3 = at(i + 2);
    const a = p1.corner ? 0 : 1 / 6;
    const b = p2.corner ? 0 : 1 / 6;
    const c1x = p1.x + (p2.x - p0.x) * a;
    const c1y = p1.y + (p2.y - p0.y) * a;
    const c2x = p2.x - (p3.x - p1.x) * b;
    const c2y = p2.y - (p3.y - p1.y) * b;
    d += `C${num(c1x)} ${num(c1y)} ${num(c2x)} ${num(c2y)} ${num(p2.x)} ${num(p2.y)}`;
  }
  return `${d}Z`;
}

function leftAndRight(points: PointList, sex: FigureSex, arm: boolean): [string, string] {
  const shaped = shapePoints(points, sex, arm);
  return [smoothPath(shaped), smoothPath(mirrorPoints(shaped))];
}

/** Shapes and smooths everything one figure draws. Uncached: use `figureGeometry`. */
export function buildFigureGeometry(sex: FigureSex, view: FigureView): FigureGeometry {
  const shaped = (points: PointList) => shapePoints(points, sex, false);
  const trunkHalf = shaped(SILHOUETTE.trunkLeftHalf);
  // Left half down, right half back up: the two centre-line points (neck and crotch) occur twice.
  const trunk = [...trunkHalf, ...mirrorPoints(trunkHalf).reverse()];
  const silhouette = [
    smoothPath(shaped(SILHOUETTE.head)),
    smoothPath(shaped(SILHOUETTE.neck)),
    smoothPath(trunk),
    ...leftAndRight(SILHOUETTE.arm, sex, true),
    ...leftAndRight(SILHOUETTE.leg, sex, false),
  ];

  const regions: RegionPaths[] = [];
  const extents = new Map<MuscleId, readonly [number, number]>();
  for (const [id, ownShapes] of REGIONS[view]) {
    const shapes = (sex === 'f' && FEMALE_REGIONS[id]) || ownShapes;
    const arm = ARM_REGIONS.has(id);
    const paths: string[] = [];
    let top = Infinity;
    let bottom = -Infinity;
    for (const shape of shapes) {
      const points = shapePoints(shape, sex, arm);
      paths.push(smoothPath(points), smoothPath(mirrorPoints(points)));
      for (const p of points) {
        top = Math.min(top, p.y);
        bottom = Math.max(bottom, p.y);
      }
    }
    regions.push({ id, paths });
    extents.set(id, [top, bottom]);
  }

  return { silhouette, hair: smoothPath(shaped(HAIR[sex][view])), regions, extents };
}

const cache = new Map<string, FigureGeometry>();

/** The geometry of one figure, built the first time it is asked for and kept for the session. */
export function figureGeometry(sex: FigureSex, view: FigureView): FigureGeometry {
  const key = `${sex}:${view}`;
  let geometry = cache.get(key);
  if (!geometry) {
    geometry = buildFigureGeometry(sex, view);
    cache.set(key, geometry);
  }
  return geometry;
}

function isAnchored(id: string): id is keyof typeof JOINT_ANCHORS {
  return Object.hasOwn(JOINT_ANCHORS, id);
}

/** Ring positions for the joints an exercise moves, in list order; unknown ids draw nothing. */
export function jointMarkers(joints: readonly JointId[], sex: FigureSex): JointMarker[] {
  const markers: JointMarker[] = [];
  for (const id of joints) {
    if (id === 'spine') {
      for (const p of shapePoints(SPINE_POINTS, sex, false)) markers.push({ x: p.x, y: p.y, small: true });
      continue;
    }
    if (!isAnchored(id)) continue;
    const anchor = JOINT_ANCHORS[id];
    const mirrored: DesignPoint = [100 - anchor[0], anchor[1]];
    // The anchor is mirrored before shaping (unlike the arm outline), so on the female figure
    // the right elbow and wrist rings sit 0.8 outward of the arm's centre; at ring size it is not seen.
    const arm = id === 'elbows' || id === 'wrists';
    for (const p of shapePoints(id === 'neck' ? [anchor] : [anchor, mirrored], sex, arm)) {
      markers.push({ x: p.x, y: p.y, small: false });
    }
  }
  return markers;
}

const WHOLE = '0 0 100 200';
/** Reach of a joint's ring above and below its centre when cropping. */
const JOINT_REACH = 6;
/** Taller spans than this would make the crop square too small to be worth zooming. */
const MAX_CROP_SPAN = 86;

/** The whole design space, or the 100-unit square around the main muscles and the joints. */
export function cropViewBox(
  geometry: FigureGeometry,
  main: readonly MuscleId[],
  joints: readonly JointMarker[],
): string {
  let top = Infinity;
  let bottom = -Infinity;
  for (const id of main) {
    const extent = geometry.extents.get(id);
    if (!extent) continue;
    top = Math.min(top, extent[0]);
    bottom = Math.max(bottom, extent[1]);
  }
  for (const marker of joints) {
    top = Math.min(top, marker.y - JOINT_REACH);
    bottom = Math.max(bottom, marker.y + JOINT_REACH);
  }
  if (top > bottom || bottom - top > MAX_CROP_SPAN) return WHOLE;
  const y = Math.round(Math.min(100, Math.max(0, (top + bottom) / 2 - 50)));
  return `0 ${y} 100 100`;
}

export function highlightToken(type: MuscleSpecType | undefined): HighlightToken {
  if (type === 'stretch') return 'stretch';
  if (type === 'mobility') return 'joint';
  return 'muscle';
}

function idList<T extends string>(value: unknown): readonly T[] {
  // Specs also come from stored sets and the user's own exercises, so a list may be missing or mangled.
  return Array.isArray(value) ? value.filter((v): v is T => typeof v === 'string') : [];
}

/** Everything one drawing needs, picked from the cached geometry. */
export function figureDrawing(spec: MuscleSpec, sex: FigureSex, crop = false): FigureDrawing {
  const figureSex: FigureSex = sex === 'f' ? 'f' : 'm';
  const view: FigureView = spec.view === 'back' ? 'back' : 'front';
  const geometry = figureGeometry(figureSex, view);
  const mainIds = idList<MuscleId>(spec.main);
  const extraIds = idList<MuscleId>(spec.extra);
  const joints = jointMarkers(idList<JointId>(spec.joints), figureSex);

  const rest: string[] = [];
  const extra: string[] = [];
  const main: string[] = [];
  for (const region of geometry.regions) {
    const isMain = mainIds.includes(region.id);
    const isExtra = extraIds.includes(region.id);
    if (isExtra) extra.push(...region.paths);
    if (isMain) main.push(...region.paths);
    if (!isMain && !isExtra) rest.push(...region.paths);
  }

  return {
    viewBox: crop ? cropViewBox(geometry, mainIds, joints) : WHOLE,
    silhouette: geometry.silhouette,
    hair: geometry.hair,
    rest,
    extra,
    main,
    highlight: highlightToken(spec.type),
    joints,
  };
}

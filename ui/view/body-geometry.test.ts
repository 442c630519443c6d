import { describe, expect, it } from 'vitest';
import type { MuscleSpec } from '../library/muscle-spec';
import { REGIONS } from './body-geometry-data';
import {
  buildFigureGeometry,
  figureDrawing,
  figureGeometry,
  formatNumber,
  interpolate,
  jointMarkers,
  shapePoints,
  smoothPath,
  type FigureSex,
} from './body-geometry';

const fmt = (values: readonly number[]) => values.map(formatNumber).join(' ');
const numbers = (path: string) => (path.match(/-?\d+(\.\d)?/g) ?? []).map(Number);
const SEXES: FigureSex[] = ['m', 'f'];
const VIEWS = ['front', 'back'] as const;

describe('numbers that anchor the drawing', () => {
  it.each([
    ['male head starts at (50, 2.9)', () => figureGeometry('m', 'front').silhouette[0]!.slice(0, 8), 'M50 2.9C'],
    ['male trunk shoulder point', () => fmt(Object.values(shapePoints([[29, 36.5]], 'm', false)[0]!).slice(0, 2) as number[]), '30.2 34.6'],
    ['female trunk shoulder point', () => fmt(Object.values(shapePoints([[29, 36.5]], 'f', false)[0]!).slice(0, 2) as number[]), '32 34.6'],
    ['female arm: arm factor and shift, mirrored after shaping', () => {
      const biceps = figureGeometry('f', 'front').regions.find((r) => r.id === 'biceps')!.paths;
      return `${biceps[0]!.split('C')[0]} ${biceps[1]!.split('C')[0]}`;
    }, 'M28.8 51.3 M71.2 51.3'],
    ['spine markers on the centre line', () => jointMarkers(['spine'], 'm').map((m) => `${formatNumber(m.x)}/${formatNumber(m.y)}`).join(' '),
      '50/35.8 50/44.2 50/52.5 50/60.6 50/68.5 50/76.4 50/85.7'],
  ])('%s', (_name, actual, expected) => {
    expect(actual()).toBe(expected);
  });

  it.each<[string, MuscleSpec, FigureSex, string]>([
    ['main quads: thighs and knees', { view: 'front', main: ['quads'] }, 'm', '0 67 100 100'],
    ['neck joint: limited to the top', { view: 'front', joints: ['neck'] }, 'm', '0 0 100 100'],
    ['delts and quads span more than 86', { view: 'front', main: ['delts', 'quads'] }, 'm', '0 0 100 200'],
    ['glutes and calves span about 84', { view: 'back', main: ['glutes', 'calves'] }, 'm', '0 79 100 100'],
    ['same crop on the female figure', { view: 'back', main: ['glutes', 'calves'] }, 'f', '0 79 100 100'],
    ['extra muscles never move the crop', { view: 'front', main: ['quads'], extra: ['delts', 'neck'] }, 'm', '0 67 100 100'],
    ['a main id of the other view is ignored', { view: 'front', main: ['glutes'] }, 'm', '0 0 100 200'],
    ['nothing to crop to', { view: 'back', extra: ['lats'] }, 'm', '0 0 100 200'],
    ['feet near the bottom limit', { view: 'back', main: ['feet'] }, 'm', '0 100 100 100'],
  ])('crop: %s', (_name, spec, sex, viewBox) => {
    expect(figureDrawing(spec, sex, true).viewBox).toBe(viewBox);
    expect(figureDrawing(spec, sex, false).viewBox).toBe('0 0 100 200');
  });

  it.each<[MuscleSpec['type'], string]>([
    [undefined, 'muscle'],
    ['strength', 'muscle'],
    ['stretch', 'stretch'],
    ['mobility', 'joint'],
  ])('type %s highlights in --%s', (type, token) => {
    expect(figureDrawing({ view: 'front', type, main: ['abs'] }, 'm').highlight).toBe(token);
  });
});

describe('path text', () => {
  it.each([
    [30, '30'],
    [30.05, '30.1'],
    [1.45, '1.5'],
    [0.25, '0.3'],
    [50 + (29 - 50) * 0.95, '30.1'],
    [-0.04, '0'],
    [-0.05, '0'],
    [-1.26, '-1.3'],
    [199.99, '200'],
  ])('%d is written %s', (value, text) => {
    expect(formatNumber(value)).toBe(text);
  });

  it('smooths a closed list, with no handle at a corner point', () => {
    const square = [
      { x: 0, y: 0, corner: false },
      { x: 6, y: 0, corner: true },
      { x: 6, y: 6, corner: false },
      { x: 0, y: 6, corner: false },
    ];
    expect(smoothPath(square)).toBe('M0 0C1 -1 6 0 6 0C6 0 7 5 6 6C5 7 1 7 0 6C-1 5 -1 1 0 0Z');
  });

  it('interpolates linearly and holds the last value past the end', () => {
    const table = [[0, 0], [10, 20], [20, 0]] as const;
    expect([0, 5, 10, 15, 20, 25].map((t) => interpolate(table, t))).toEqual([0, 10, 20, 10, 0, 0]);
  });
});

describe('figure geometry', () => {
  it.each(SEXES.flatMap((sex) => VIEWS.map((view) => [sex, view] as const)))(
    '%s %s: every region in order, each shape with its mirror image',
    (sex, view) => {
      const geometry = figureGeometry(sex, view);
      expect(geometry.silhouette).toHaveLength(7);
      expect(geometry.regions.map((r) => r.id)).toEqual(REGIONS[view].map(([id]) => id));
      for (const { id, paths } of geometry.regions) {
        expect(paths.length % 2, id).toBe(0);
        for (let i = 0; i < paths.length; i += 2) {
          const left = numbers(paths[i]!);
          const right = numbers(paths[i + 1]!);
          // Every left-side point and handle stays left of the centre line, and the right is its
          // mirror (up to the last digit: halves round upward on both sides).
          left.forEach((v, k) => {
            if (k % 2 === 0) {
              expect(v, id).toBeLessThanOrEqual(50);
              expect(Math.abs(right[k]! - (100 - v)), id).toBeLessThan(0.11);
            } else expect(right[k], id).toBe(v);
          });
        }
      }
      // The two arms and the two legs mirror each other too (the female shift is applied before).
      for (const [l, r] of [[3, 4], [5, 6]] as const) {
        const left = numbers(geometry.silhouette[l]!);
        const right = numbers(geometry.silhouette[r]!);
        expect(right.filter((_, k) => k % 2 === 1)).toEqual(left.filter((_, k) => k % 2 === 1));
        left.forEach((x, k) => {
          if (k % 2 === 0) expect(Math.abs(right[k]! - (100 - x))).toBeLessThan(0.11);
        });
      }
    },
  );

  it('uses the female chest and abs on the front only', () => {
    const paths = (sex: FigureSex, view: 'front' | 'back') =>
      Object.fromEntries(figureGeometry(sex, view).regions.map((r) => [r.id, r.paths]));
    const mFront = paths('m', 'front');
    const fFront = paths('f', 'front');
    expect(fFront.chest![0]!.startsWith('M48.8 37.5C')).toBe(true);
    expect(mFront.chest![0]!.startsWith('M48.7 35.4C')).toBe(true);
    expect(mFront.abs).toHaveLength(8);
    expect(fFront.abs).toHaveLength(4);
    // The back has neither region; its shapes differ between the figures only by the width profile.
    expect(Object.keys(paths('f', 'back'))).toEqual(Object.keys(paths('m', 'back')));
    expect(paths('f', 'back').traps).not.toEqual(paths('m', 'back').traps);
  });

  it('builds each figure once and reuses it', () => {
    const first = figureGeometry('f', 'back');
    expect(figureGeometry('f', 'back')).toBe(first);
    expect(figureGeometry('m', 'back')).not.toBe(first);
    expect(buildFigureGeometry('f', 'back')).toEqual(first);
  });
});

describe('drawing a spec', () => {
  it('draws the plain figure with nothing highlighted', () => {
    const drawing = figureDrawing({ view: 'front' }, 'm', true);
    const geometry = figureGeometry('m', 'front');
    expect(drawing.rest).toEqual(geometry.regions.flatMap((r) => r.paths));
    expect([drawing.main, drawing.extra, drawing.joints]).toEqual([[], [], []]);
    expect(drawing.viewBox).toBe('0 0 100 200');
  });

  it('splits the regions into main, extra and the rest, skipping ids of the other view', () => {
    const drawing = figureDrawing({ view: 'back', main: ['glutes', 'chest'], extra: ['hamstrings', 'lowerBack'] }, 'm');
    const byId = Object.fromEntries(figureGeometry('m', 'back').regions.map((r) => [r.id, r.paths]));
    expect(drawing.main).toEqual(byId.glutes);
    expect(drawing.extra).toEqual([...byId.lowerBack!, ...byId.hamstrings!]);
    expect(drawing.rest).not.toContain(byId.glutes![0]);
    expect(drawing.rest).toHaveLength(Object.values(byId).flat().length - 6);
  });

  it('places joint rings in list order, mirrored except the neck', () => {
    const markers = jointMarkers(['neck', 'shoulders', 'wrists'], 'm');
    expect(markers.map((m) => `${formatNumber(m.x)} ${formatNumber(m.y)} ${m.small}`)).toEqual([
      '50 28.8 false',
      '26.9 42.9 false',
      '73.1 42.9 false',
      '21.4 98.1 false',
      '78.6 98.1 false',
    ]);
  });

  it('draws a mangled stored spec as far as it can instead of failing', () => {
    const mangled = { view: 'side', main: 'abs', extra: [null, 'abs'], joints: ['knees', 'toes'] } as unknown as MuscleSpec;
    const drawing = figureDrawing(mangled, 'x' as FigureSex, true);
    expect(drawing.silhouette).toBe(figureGeometry('m', 'front').silhouette);
    expect(drawing.main).toEqual([]);
    expect(drawing.extra).toHaveLength(8);
    expect(drawing.joints).toHaveLength(2);
    expect(drawing.viewBox).toBe('0 93 100 100');
  });
});

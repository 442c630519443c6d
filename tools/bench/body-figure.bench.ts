// How long the body figures take without a browser: building the four figure geometries from
// scratch and picking the drawings of every catalog exercise from the cached geometry.
// Run: npx vitest bench --run --project unit tools/bench/body-figure.bench.ts
// The DOM side (rendering the figures in a real browser) is timed by the figures development
// page with ?bench (see ui/dev/figures.tsx).

import { bench, describe } from 'vitest';
import { catalogExercises } from '../../ui/library/catalog';
import { buildFigureGeometry, figureDrawing, figureGeometry, type FigureSex } from '../../ui/view/body-geometry';

const SEXES: FigureSex[] = ['m', 'f'];
const VIEWS = ['front', 'back'] as const;

function buildAll() {
  for (const sex of SEXES) for (const view of VIEWS) buildFigureGeometry(sex, view);
}

function drawCatalog(sex: FigureSex) {
  for (const exercise of catalogExercises) figureDrawing(exercise.muscles, sex, true);
}

// A session does this once, cold, before the first list shows; the benches below are warmed up.
{
  const t0 = performance.now();
  for (const sex of SEXES) for (const view of VIEWS) figureGeometry(sex, view);
  for (const sex of SEXES) drawCatalog(sex);
  const t1 = performance.now();
  console.log(
    `cold, first run: build 4 geometries + pick ${catalogExercises.length} drawings per figure: ${(t1 - t0).toFixed(2)} ms`,
  );
}

describe('body figure', () => {
  bench('build all four geometries (uncached)', buildAll);
  bench(`pick the drawings of ${catalogExercises.length} catalog exercises (cached geometry)`, () => drawCatalog('m'));
});

// Development page: every exercise's body figure, in both figures, cropped and whole.
// Not part of the build. Open it with `npx vite ui/dev --config vite.config.ts` from the repo
// root, then http://localhost:5173/figures.html
//
// Query string (all optional), handy for screenshots of a fixed set:
//   ids=quads,spine        only these exercises (catalog ids or fixture ids), in this order
//   source=fixtures        the hand-written fixtures instead of the catalog
//   sex=m|f                only one figure
//   theme=dark             dark tokens on a dark page
//   bench                  instead of the table: time the first drawing of every catalog
//                          figure, both sexes, cropped at 36 px (cold geometry cache)
// The body gets data-ready="true" once the figures are in the page; in bench mode, also
// data-bench with the timings as JSON.

import { render } from 'preact';
import { catalogExercises } from '../library/catalog';
import type { MuscleSpec } from '../library/muscle-spec';
import { BodyFigure } from '../view/body-figure';
import type { FigureSex } from '../view/body-geometry';
import { FIGURE_FIXTURES } from './figure-fixtures';

interface Entry {
  id: string;
  muscles: MuscleSpec;
}

const params = new URLSearchParams(location.search);
const useFixtures = params.get('source') === 'fixtures';
const all: readonly Entry[] = useFixtures ? FIGURE_FIXTURES : catalogExercises;
const wanted = params.get('ids')?.split(',').filter(Boolean);
const entries = wanted ? wanted.map((id) => all.find((e) => e.id === id)).filter((e): e is Entry => !!e) : all;
const sexParam = params.get('sex');
const sexes: FigureSex[] = sexParam === 'm' || sexParam === 'f' ? [sexParam] : ['m', 'f'];
if (params.get('theme') === 'dark') document.documentElement.dataset.theme = 'dark';

function specSummary(spec: MuscleSpec): string {
  const parts = [spec.view, spec.type ?? ''];
  if (spec.main) parts.push(`main ${spec.main.join(', ')}`);
  if (spec.extra) parts.push(`extra ${spec.extra.join(', ')}`);
  if (spec.joints) parts.push(`joints ${spec.joints.join(', ')}`);
  return parts.filter(Boolean).join(' · ');
}

function Row({ entry, index }: { entry: Entry; index: number }) {
  return (
    <tr data-id={entry.id}>
      <th scope="row">
        <span class="index">{index + 1}</span> {entry.id}
        <small>{specSummary(entry.muscles)}</small>
      </th>
      {sexes.map((sex) => (
        <td key={sex}>
          <BodyFigure spec={entry.muscles} sex={sex} crop className="fig-small" />
          <BodyFigure spec={entry.muscles} sex={sex} crop className="fig-hero" />
          <BodyFigure spec={entry.muscles} sex={sex} className="fig-card" />
        </td>
      ))}
    </tr>
  );
}

function FiguresPage() {
  return (
    <main>
      <h1>
        Body figures <small>{useFixtures ? 'fixtures' : 'catalog'}, {entries.length} exercises</small>
      </h1>
      <table>
        <thead>
          <tr>
            <th>exercise</th>
            {sexes.map((sex) => (
              <th key={sex}>{sex}: cropped 36 and 144, whole 84</th>
            ))}
          </tr>
        </thead>
        <tbody>
          {entries.map((entry, i) => (
            <Row key={entry.id} entry={entry} index={i} />
          ))}
        </tbody>
      </table>
    </main>
  );
}

function BenchList() {
  return (
    <ul class="bench-list">
      {sexes.flatMap((sex) =>
        entries.map((entry) => (
          <li key={`${sex}-${entry.id}`}>
            <BodyFigure spec={entry.muscles} sex={sex} crop className="fig-small" />
          </li>
        )),
      )}
    </ul>
  );
}

function runBench(root: HTMLElement) {
  const t0 = performance.now();
  render(<BenchList />, root);
  const t1 = performance.now();
  void root.offsetHeight;
  const t2 = performance.now();
  requestAnimationFrame(() => {
    const t3 = performance.now();
    const result = {
      figures: entries.length * sexes.length,
      renderMs: +(t1 - t0).toFixed(2),
      layoutMs: +(t2 - t1).toFixed(2),
      toFrameMs: +(t3 - t0).toFixed(2),
    };
    const out = document.createElement('pre');
    out.textContent = JSON.stringify(result, null, 2);
    document.body.prepend(out);
    document.body.dataset.bench = JSON.stringify(result);
    document.body.dataset.ready = 'true';
  });
}

const root = document.getElementById('root');
if (root && params.has('bench')) runBench(root);
else if (root) {
  render(<FiguresPage />, root);
  document.body.dataset.ready = 'true';
}

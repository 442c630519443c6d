import { useMemo } from 'preact/hooks';
import type { MuscleSpec } from '../library/muscle-spec';
import { figureDrawing, formatNumber, type FigureSex, type JointMarker } from './body-geometry';

export interface BodyFigureProps {
  spec: MuscleSpec;
  sex: FigureSex;
  /** Zoom onto the highlighted part of the body; small icons use it. */
  crop?: boolean;
  /** The caller's class; it also gives the drawing its box. */
  className?: string;
}

const RING = { r: 4.2, width: 2.2, dot: 1.4 };
const SMALL_RING = { r: 3, width: 1.8, dot: 1 };

function Joint({ marker }: { marker: JointMarker }) {
  const size = marker.small ? SMALL_RING : RING;
  const cx = formatNumber(marker.x);
  const cy = formatNumber(marker.y);
  return (
    <>
      <circle cx={cx} cy={cy} r={size.r} fill="none" stroke-width={size.width} style="stroke: var(--joint)" />
      <circle cx={cx} cy={cy} r={size.dot} style="fill: var(--joint)" />
    </>
  );
}

function Paths({ paths }: { paths: readonly string[] }) {
  return (
    <>
      {paths.map((d, i) => (
        <path key={i} d={d} />
      ))}
    </>
  );
}

/**
 * The anatomical icon of an exercise, drawn in the text colour of its container with the
 * exercise's muscles and joints highlighted. Decorative: the exercise's name says the same.
 */
export function BodyFigure({ spec, sex, crop = false, className }: BodyFigureProps) {
  // Screens re-render several times a second while a phase runs, often with a freshly built but
  // equal spec; handing Preact the same element again lets it skip the figure's ~50 nodes.
  const key = [sex, crop, className, spec.view, spec.type, spec.main, spec.extra, spec.joints].join('|');
  return useMemo(() => <FigureSvg spec={spec} sex={sex} crop={crop} className={className} />, [key]);
}

function FigureSvg({ spec, sex, crop = false, className }: BodyFigureProps) {
  const drawing = figureDrawing(spec, sex, crop);
  const highlight = `fill: var(--${drawing.highlight})`;
  return (
    <svg
      class={className}
      viewBox={drawing.viewBox}
      xmlns="http://www.w3.org/2000/svg"
      aria-hidden="true"
      focusable="false"
    >
      {/* Group opacity fades each layer as a whole, so overlapping shapes do not darken. */}
      <g fill="currentColor" opacity="0.17">
        <Paths paths={drawing.silhouette} />
      </g>
      <path d={drawing.hair} fill="currentColor" opacity="0.32" />
      {drawing.rest.length > 0 && (
        <g fill="currentColor" opacity="0.13">
          <Paths paths={drawing.rest} />
        </g>
      )}
      {drawing.extra.length > 0 && (
        <g style={highlight} opacity="0.45">
          <Paths paths={drawing.extra} />
        </g>
      )}
      {drawing.main.length > 0 && (
        <g style={highlight}>
          <Paths paths={drawing.main} />
        </g>
      )}
      {drawing.joints.map((marker, i) => (
        <Joint key={i} marker={marker} />
      ))}
    </svg>
  );
}

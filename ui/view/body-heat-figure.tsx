import type { FigureView, MuscleId } from '../library/muscle-spec';
import { figureGeometry, type FigureSex } from './body-geometry';

export interface BodyHeatFigureProps {
  /** Shade per muscle, 0 (none) to 4 (the most worked); muscles left out are unshaded. */
  levels: ReadonlyMap<MuscleId, number>;
  view: FigureView;
  sex: FigureSex;
  className?: string;
}

/** Opacity of the muscle colour per shade; level 0 keeps the figure's own outline tone. */
const SHADES = [0, 0.3, 0.5, 0.75, 1] as const;

/**
 * The whole body figure from one side, each muscle shaded by how much it was worked. Decorative:
 * the lists beside it name the same muscles in words.
 */
export function BodyHeatFigure({ levels, view, sex, className }: BodyHeatFigureProps) {
  const geometry = figureGeometry(sex === 'f' ? 'f' : 'm', view);
  return (
    <svg class={className} viewBox="0 0 100 200" xmlns="http://www.w3.org/2000/svg" aria-hidden="true" focusable="false">
      <g fill="currentColor" opacity="0.17">
        {geometry.silhouette.map((d, i) => (
          <path key={i} d={d} />
        ))}
      </g>
      <path d={geometry.hair} fill="currentColor" opacity="0.32" />
      {geometry.regions.map((region) => {
        const level = Math.max(0, Math.min(4, Math.trunc(levels.get(region.id) ?? 0)));
        return (
          <g
            key={region.id}
            data-muscle={region.id}
            data-level={level}
            style={level > 0 ? 'fill: var(--muscle)' : 'fill: currentColor'}
            opacity={level > 0 ? SHADES[level] : 0.13}
          >
            {region.paths.map((d, i) => (
              <path key={i} d={d} />
            ))}
          </g>
        );
      })}
    </svg>
  );
}

// @vitest-environment happy-dom
import { render } from '@testing-library/preact';
import { describe, expect, it } from 'vitest';
import { BodyFigure } from './body-figure';
import { figureGeometry } from './body-geometry';

const layerSummary = (svg: SVGSVGElement) =>
  [...svg.children].map((el) => {
    const paint = el.getAttribute('style') ?? el.getAttribute('fill') ?? '';
    const opacity = el.getAttribute('opacity') ?? '1';
    const count = el.tagName.toLowerCase() === 'g' ? el.children.length : 1;
    return `${el.tagName.toLowerCase()} ${paint.replace(/[\s;]+/g, '')} ${opacity} ×${count}`;
  });

describe('BodyFigure', () => {
  it('draws the six layers in order, hidden from assistive technology', () => {
    const { container } = render(
      <BodyFigure
        spec={{ view: 'back', type: 'stretch', main: ['hamstrings'], extra: ['calves', 'glutes'], joints: ['hips'] }}
        sex="m"
        crop
        className="exercise-icon"
      />,
    );
    const svg = container.querySelector('svg')!;
    expect(svg.getAttribute('class')).toBe('exercise-icon');
    expect(svg.getAttribute('aria-hidden')).toBe('true');
    expect(svg.getAttribute('focusable')).toBe('false');
    expect(svg.hasAttribute('tabindex')).toBe(false);
    expect(svg.getAttribute('viewBox')).toBe('0 63 100 100');
    const rest = figureGeometry('m', 'back').regions.length * 2 - 6;
    expect(layerSummary(svg)).toEqual([
      'g currentColor 0.17 ×7',
      'path currentColor 0.32 ×1',
      `g currentColor 0.13 ×${rest}`,
      'g fill:var(--stretch) 0.45 ×4',
      'g fill:var(--stretch) 1 ×2',
      'circle stroke:var(--joint) 1 ×1',
      'circle fill:var(--joint) 1 ×1',
      'circle stroke:var(--joint) 1 ×1',
      'circle fill:var(--joint) 1 ×1',
    ]);
    const [ring, dot] = [...svg.querySelectorAll('circle')];
    expect([ring!.getAttribute('r'), ring!.getAttribute('stroke-width'), ring!.getAttribute('fill')]).toEqual(['4.2', '2.2', 'none']);
    expect(dot!.getAttribute('r')).toBe('1.4');
  });

  it('draws the spine as seven small markers and a plain spec with nothing highlighted', () => {
    const { container } = render(<BodyFigure spec={{ view: 'back', type: 'mobility', extra: ['lowerBack'], joints: ['spine'] }} sex="f" />);
    const rings = [...container.querySelectorAll('circle')].filter((c) => c.getAttribute('fill') === 'none');
    expect(rings.map((c) => `${c.getAttribute('cx')} ${c.getAttribute('r')} ${c.getAttribute('stroke-width')}`)).toEqual(
      Array(7).fill('50 3 1.8'),
    );
    expect(container.querySelector('g[opacity="0.45"]')!.getAttribute('style')).toMatch(/var\(--joint\)/);

    const plain = render(<BodyFigure spec={{ view: 'front' }} sex="m" crop />).container.querySelector('svg')!;
    expect(plain.getAttribute('viewBox')).toBe('0 0 100 200');
    expect(layerSummary(plain)).toEqual([
      'g currentColor 0.17 ×7',
      'path currentColor 0.32 ×1',
      `g currentColor 0.13 ×${figureGeometry('m', 'front').regions.flatMap((r) => r.paths).length}`,
    ]);
  });

  it('follows every change of its inputs, also when an equal spec is built anew', () => {
    const view = render(<BodyFigure spec={{ view: 'front', main: ['quads'] }} sex="m" crop />);
    const svg = () => view.container.querySelector('svg')!;
    const state = () => [svg().getAttribute('viewBox'), svg().querySelectorAll('path').length, svg().innerHTML.length];
    const quads = state();
    view.rerender(<BodyFigure spec={{ view: 'front', main: ['quads'] }} sex="m" crop />);
    expect(state()).toEqual(quads);
    view.rerender(<BodyFigure spec={{ view: 'front', main: ['quads'] }} sex="m" />);
    expect(state()[0]).toBe('0 0 100 200');
    view.rerender(<BodyFigure spec={{ view: 'front', main: ['quads'] }} sex="f" crop />);
    expect(state()[2]).not.toBe(quads[2]);
    view.rerender(<BodyFigure spec={{ view: 'front', main: ['neck'], joints: ['neck'] }} sex="m" crop />);
    expect(state()[0]).toBe('0 0 100 100');
    view.rerender(<BodyFigure spec={{ view: 'back', type: 'stretch', main: ['neck'], joints: ['neck'] }} sex="m" crop className="x" />);
    expect(svg().getAttribute('class')).toBe('x');
    expect(svg().innerHTML).toContain('var(--stretch)');
  });
});

import { describe, expect, it } from 'vitest';
import { parseShadow, shadowGeometry } from './card-shadow';

describe('parseShadow', () => {
  it.each([
    ['0 10px 30px #1f2a2412, 0 2px 6px #1f2a240a', [{ x: 0, y: 10, blur: 30, color: '#1f2a2412' }, { x: 0, y: 2, blur: 6, color: '#1f2a240a' }]],
    ['-2px 0 4.5px rgba(0, 0, 0, 0.5)', [{ x: -2, y: 0, blur: 4.5, color: 'rgba(0, 0, 0, 0.5)' }]],
  ])('reads the layers of %s', (token, layers) => {
    expect(parseShadow(token)).toEqual(layers);
  });

  // Anything the picture could not reproduce leaves the card its CSS shadow.
  it.each(['', 'none', '0 10px 30px 4px #000', 'inset 0 1px 2px #000', '0 1em 2px #000', '0 1px -2px #000', '0 1px 2px #000,'])(
    'refuses %j',
    (token) => {
      expect(parseShadow(token)).toBeUndefined();
    },
  );
});

it('reaches as far as the widest blur fades, and cuts edge pieces that hold the corner and its fade', () => {
  // A 30 px blur fades within 45 px; the 10 px drop adds to it.
  expect(shadowGeometry(parseShadow('0 10px 30px #000, 0 2px 6px #000')!, 24)).toEqual({ reach: 55, slice: 55 + 24 + 45, size: 250 });
});

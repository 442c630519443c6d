import { describe, expect, it } from 'vitest';
import type { CustomSet } from './exercise-sets';
import { builtInSetOptions, chosenOption, customSetOptions, navigationOrder, openingIndex } from './set-picker-model';
import { customSet, englishTexts as t } from './set-picker-fixtures';

describe('set picker options', () => {
  it('labels the built-in sets and hints only those of more than one exercise per break', () => {
    expect(builtInSetOptions(t)).toEqual([
      { id: 'warmup', color: 'green', label: 'Light warm-up' },
      { id: 'weightloss', color: 'pink', label: 'Weight loss' },
      { id: 'strength', color: 'orange', label: 'Strength' },
      { id: 'back_day', color: 'teal', label: 'Back, all day', hint: '24 exercises · 3 per break' },
      { id: 'back_strength_day', color: 'coral', label: 'Back with strength, all day', hint: '24 exercises · 3 per break' },
      { id: 'neck_day', color: 'sky', label: 'Neck and shoulders, all day', hint: '18 exercises · 3 per break' },
    ]);
  });

  it.each([
    [1, 1, '1 exercise'],
    [5, 1, '5 exercises'],
    [2, 4, '2 exercises · 4 per break'],
  ])('hints a custom set of %i exercises at %i per break as "%s"', (entries, perBreak, hint) => {
    expect(customSetOptions([customSet('set_a', entries, perBreak)], t)[0]?.hint).toBe(hint);
  });

  it('draws a custom set in its normalised colour', () => {
    const odd = customSet('set_a', 1, 1, { color: 'mauve' as CustomSet['color'] });
    expect(customSetOptions([odd], t)[0]?.color).toBe('orange');
  });

  it('orders the rows create, built-in, custom and finds where opening starts', () => {
    const builtIn = builtInSetOptions(t);
    const custom = customSetOptions([customSet('set_a', 1, 1), customSet('set_b', 1, 1)], t);
    const order = navigationOrder(builtIn, custom);
    expect(order).toEqual([
      '__create__',
      'warmup',
      'weightloss',
      'strength',
      'back_day',
      'back_strength_day',
      'neck_day',
      'set_a',
      'set_b',
    ]);
    expect(openingIndex(order, 'set_b')).toBe(8);
    expect(openingIndex(order, 'set_gone')).toBe(0);
    expect(chosenOption('set_gone', builtIn, custom)?.id).toBe('warmup');
    expect(chosenOption('set_a', builtIn, custom)?.label).toBe('Set set_a');
  });
});

/** Test fixtures for the set picker: English texts the way the localizer answers them, and custom sets. */
import { BUILT_IN_SETS, type CustomSet, type TextLookup } from './exercise-sets';

const TEXTS: Readonly<Record<string, string | readonly [one: string, other: string]>> = {
  'groups.label': 'Exercise set',
  'groups.warmup': 'Light warm-up',
  'groups.weightloss': 'Weight loss',
  'groups.strength': 'Strength',
  'groups.back_day': 'Back, all day',
  'groups.back_strength_day': 'Back with strength, all day',
  'groups.neck_day': 'Neck and shoulders, all day',
  'customSets.create': 'Create your own set',
  'customSets.mine': 'My sets',
  'customSets.edit': 'Edit',
  'customSets.copy': 'Copy',
  'customSets.count': ['{{count}} exercise', '{{count}} exercises'],
  'customSets.perBreakHint': ['{{count}} per break', '{{count}} per break'],
};

export const englishTexts: TextLookup = (key, values = {}) => {
  const text = TEXTS[key];
  const chosen = typeof text === 'string' ? text : text ? text[values.count === 1 ? 0 : 1] : key;
  return chosen.replace(/\{\{(\w+)\}\}/g, (all, name: string) => String(values[name] ?? all));
};

export const BUILT_IN_COUNT = BUILT_IN_SETS.length;

export function customSet(id: string, entries: number, perBreak: number, extra: Partial<CustomSet> = {}): CustomSet {
  return {
    id,
    name: `Set ${id}`,
    description: '',
    color: 'blue',
    perBreak,
    exercises: Array.from({ length: entries }, (_, i) => ({ id: `ex_${id}_${i}`, name: `E${i}`, description: '' })),
    createdAt: '2024-05-01T08:30:00.000Z',
    updatedAt: '2024-05-01T08:30:00.000Z',
    ...extra,
  };
}

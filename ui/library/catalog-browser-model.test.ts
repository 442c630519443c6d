import { describe, expect, it } from 'vitest';
import { catalogExercise, catalogExercises } from './catalog';
import {
  anythingActive,
  browserItems,
  browserResults,
  NO_FILTERS,
  pickOf,
  shownItem,
  type Filters,
  type Query,
} from './catalog-browser-model';
import type { UserExercise } from './user-exercises';

const mine = (id: string, name: string, areas: UserExercise['areas'] = []): UserExercise => ({
  id,
  areas,
  kinds: [],
  equipment: [],
  muscles: { view: 'front' },
  text: { name, short: `${name} hint`, setup: '', steps: [], breathing: '', mistakes: [] },
  createdAt: '2026-06-01T08:00:00.000Z',
  updatedAt: '2026-06-01T08:00:00.000Z',
});

const own = [mine('ux_new', 'Desk stretch', ['back']), mine('ux_old', 'Приседания у стены')];
const query = (change: Partial<Omit<Query, 'filters'>> & { filters?: Partial<Filters> } = {}): Query => ({
  search: '',
  mineOnly: false,
  ...change,
  filters: { ...NO_FILTERS, ...change.filters },
});

// A catalog exercise's Russian alias that its English texts do not carry.
const squats = catalogExercise('squats')!;
const russianAlias = squats.text.ru.aliases.find(
  (alias) => !catalogExercises.some((exercise) => exercise.text.en.aliases.concat(exercise.text.en.name).some((n) => n.toLowerCase().includes(alias.toLowerCase()))),
)!;

describe('the browser’s results', () => {
  it('lists own exercises first, newest first, then the catalog in order', () => {
    const items = browserItems(own, 'en');
    expect(items.map((item) => item.id).slice(0, 3)).toEqual(['ux_new', 'ux_old', catalogExercises[0]!.id]);
    expect(items).toHaveLength(catalogExercises.length + 2);
  });

  const ids = (language: string, q: Query) => browserResults(browserItems(own, language), q).map((item) => item.id);
  const catalogIdsWhere = (test: (exercise: (typeof catalogExercises)[number]) => boolean) =>
    catalogExercises.filter(test).map((exercise) => exercise.id);

  it.each<[string, string, Query, string[]]>([
    ['nothing active keeps everything', 'en', query(), ['ux_new', 'ux_old', ...catalogExercises.map((e) => e.id)]],
    ['mine only', 'en', query({ mineOnly: true }), ['ux_new', 'ux_old']],
    ['a Russian alias in the English UI finds nothing', 'en', query({ search: russianAlias }), []],
    ['the same alias in the Russian UI finds its exercise', 'ru', query({ search: ` ${russianAlias.toUpperCase()} ` }), ['squats']],
    ['an own exercise answers to its name in any UI language', 'en', query({ search: 'у стены' }), ['ux_old']],
    [
      'two areas combine with or',
      'en',
      query({ filters: { areas: ['legs', 'glutes'] } }),
      catalogIdsWhere((e) => e.areas.includes('legs') || e.areas.includes('glutes')),
    ],
    [
      'a kind as well combines with and',
      'en',
      query({ filters: { areas: ['legs', 'glutes'], kinds: ['stretch'] } }),
      catalogIdsWhere((e) => (e.areas.includes('legs') || e.areas.includes('glutes')) && e.kinds.includes('stretch')),
    ],
    ['an own exercise with no areas never passes ticked areas', 'en', query({ mineOnly: true, filters: { areas: ['back'] } }), ['ux_new']],
    ['blanks inside the search count', 'en', query({ search: 'desk  stretch' }), []],
  ])('%s', (_name, language, q, expected) => {
    expect(ids(language, q)).toEqual(expected);
  });

  it('shows the selected result while it passes, else the first', () => {
    const items = browserItems(own, 'en');
    const all = browserResults(items, query());
    expect(shownItem(all, 'squats')?.id).toBe('squats');
    expect(shownItem(browserResults(items, query({ mineOnly: true })), 'squats')?.id).toBe('ux_new');
    expect(shownItem([], 'squats')).toBeUndefined();
  });

  it.each<[Query, boolean]>([
    [query(), false],
    [query({ search: '   ' }), false],
    [query({ search: 'a' }), true],
    [query({ mineOnly: true }), true],
    [query({ filters: { equipment: ['band'] } }), true],
  ])('anything active: %j is %s', (q, active) => {
    expect(anythingActive(q)).toBe(active);
  });

  it('picks a catalog item by catalog id and an own one by user exercise id', () => {
    const items = browserItems(own, 'en');
    const catalogItem = items.find((item) => item.id === 'squats')!;
    expect(pickOf(catalogItem)).toEqual({
      catalogId: 'squats',
      name: squats.text.en.name,
      description: squats.text.en.short,
      muscles: squats.muscles,
    });
    expect(pickOf(items[0]!)).toEqual({ userExerciseId: 'ux_new', name: 'Desk stretch', description: 'Desk stretch hint', muscles: { view: 'front' } });
  });
});

import { useEffect, useId, useMemo, useRef, useState } from 'preact/hooks';
import type { Figure } from '../core/settings';
import {
  anythingActive,
  browserItems,
  browserResults,
  NO_FILTERS,
  pickOf,
  shownItem,
  type BrowserItem,
  type Filters,
  type PickedExercise,
} from '../library/catalog-browser-model';
import type { CatalogExercise } from '../library/catalog';
import { BODY_AREAS, EQUIPMENT, EXERCISE_KINDS } from '../library/classification';
import { toggled, type ExerciseSource } from '../library/exercise-editor-model';
import type { UserExercise } from '../library/user-exercises';
import type { UserExerciseStore } from '../library/user-exercise-store';
import type { Localizer } from '../locales/localizer';
import { useLanguage } from '../locales/use-language';
import { BodyFigure } from '../view/body-figure';
import { ExerciseDetail } from './exercise-detail';
import { ChipGroup, ExerciseEditor } from './exercise-editor';
import { CloseButton, Modal } from './modal';

export interface CatalogBrowserProps {
  figure: Figure;
  localizer: Localizer;
  store: UserExerciseStore;
  /** Given by a set editor that takes the exercise; without it there is nothing to take. */
  onPick?: (picked: PickedExercise) => void;
  onClose: () => void;
  now?: () => number;
}

interface RowProps {
  item: BrowserItem;
  current: boolean;
  figure: Figure;
  ownTag: string;
  onSelect: (id: string) => void;
}

function ResultRow({ item, current, figure, ownTag, onSelect }: RowProps) {
  return (
    <li>
      <button
        type="button"
        class={current ? 'picker-item active' : 'picker-item'}
        aria-current={current ? 'true' : undefined}
        data-id={item.id}
        onClick={() => onSelect(item.id)}
      >
        <BodyFigure spec={item.muscles} sex={figure} crop className="picker-item-icon" />
        <span class="picker-item-text">
          <span class="picker-item-name">
            {item.text.name}
            {item.own && <span class="own-mark">{ownTag}</span>}
          </span>
          {item.text.short !== '' && <span class="picker-item-short">{item.text.short}</span>}
        </span>
      </button>
    </li>
  );
}

/** Rows drawn at first and added each time the end of the list scrolls near: more than a tall window shows under the filters. */
export const ROWS_AT_A_TIME = 16;

/**
 * Grows the number of rows drawn while the sentinel after the last one comes within a screen of
 * the list's scrolling box. A figure costs some 60 nodes; drawing all 335 rows of a large
 * library at once would take the browser well past a frame, opening and on every keystroke.
 */
function useGrowingCount(total: number, results: unknown): [number, (sentinel: HTMLElement | null) => void] {
  // Counted per result list, so a keystroke starts over at the first rows within the same render.
  const [grown, setGrown] = useState({ of: results, count: ROWS_AT_A_TIME });
  const count = grown.of === results ? grown.count : ROWS_AT_A_TIME;
  const latest = useRef(results);
  latest.current = results;
  const [sentinel, setSentinel] = useState<HTMLElement | null>(null);
  useEffect(() => {
    if (!sentinel || typeof IntersectionObserver === 'undefined') return;
    const observer = new IntersectionObserver(
      (entries) => {
        if (!entries.some((entry) => entry.isIntersecting)) return;
        setGrown((before) => ({
          of: latest.current,
          count: (before.of === latest.current ? before.count : ROWS_AT_A_TIME) + ROWS_AT_A_TIME,
        }));
      },
      { root: sentinel.closest('.catalog-side'), rootMargin: '100% 0px' },
    );
    observer.observe(sentinel);
    return () => observer.disconnect();
  }, [sentinel, count]);
  return [Math.min(count, total), setSentinel];
}

/** Searches and filters the user's exercises and the catalog, shows one in full, and hands one to the set editor. */
export function CatalogBrowser({ figure, localizer, store, onPick, onClose, now }: CatalogBrowserProps) {
  const language = useLanguage(localizer);
  const t = localizer.lookup;
  const [own, setOwn] = useState<readonly UserExercise[]>(() => store.list());
  useEffect(() => {
    setOwn(store.list());
    return store.subscribe(() => setOwn(store.list()));
  }, [store]);
  const [search, setSearch] = useState('');
  const [filters, setFilters] = useState<Filters>(NO_FILTERS);
  const [mineOnly, setMineOnly] = useState(false);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [cardShown, setCardShown] = useState(false);
  const [editing, setEditing] = useState<ExerciseSource | null>(null);
  // Folded only where the stylesheet offers the switch: a narrow window keeps its first screen for results.
  const [filtersOpen, setFiltersOpen] = useState(false);
  const ids = { title: useId(), count: useId(), card: useId(), filters: useId() };
  const searchRef = useRef<HTMLInputElement>(null);
  const listSideRef = useRef<HTMLDivElement>(null);

  const items = useMemo(() => browserItems(own, language), [own, language]);
  const query = { search, filters, mineOnly };
  const results = useMemo(() => browserResults(items, query), [items, search, filters, mineOnly]);
  const shown = shownItem(results, selectedId);
  const [drawn, sentinelRef] = useGrowingCount(results.length, results);
  // The shown exercise's row is always drawn, so the highlighted row is never missing.
  const rows = Math.max(drawn, shown ? results.indexOf(shown) + 1 : 0);
  const active = anythingActive(query);
  const ticked = filters.areas.length + filters.kinds.length + filters.equipment.length;

  // In one column a row's first click puts the card where the list was, so the second click of a
  // double click lands on the card: it is held back there, and the double click picks the row.
  const firstClickOf = useRef<BrowserItem | null>(null);
  const select = (id: string) => {
    setSelectedId(id);
    setCardShown(true);
  };
  const pick = onPick && ((item: BrowserItem) => onPick(pickOf(item)));
  const onBodyClickCapture = (event: MouseEvent) => {
    const row = (event.target as Element | null)?.closest?.('.picker-item');
    if (event.detail === 1) {
      firstClickOf.current = row ? (results.find((item) => item.id === row.getAttribute('data-id')) ?? null) : null;
    } else if (event.detail > 1 && firstClickOf.current && !row) {
      event.preventDefault();
      event.stopPropagation();
    }
  };
  const onBodyDblClick = (event: MouseEvent) => {
    const first = firstClickOf.current;
    firstClickOf.current = null;
    if (!pick || !first) return;
    event.preventDefault();
    pick(first);
  };
  const hideCard = () => {
    setCardShown(false);
    // The row that was open keeps the keyboard's place in the list.
    requestAnimationFrame(() => listSideRef.current?.querySelector<HTMLElement>('.picker-item.active')?.focus());
  };
  // Escape in the search clears what was typed first, and closes the browser once it is empty.
  const onSearchKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Escape' || event.isComposing) return;
    event.preventDefault();
    if (search !== '') setSearch('');
    else onClose();
  };
  const reset = () => {
    setSearch('');
    setFilters(NO_FILTERS);
    setMineOnly(false);
    searchRef.current?.focus();
  };
  const edit = (item: BrowserItem) =>
    setEditing(
      item.own
        ? { kind: 'own', exercise: item.record as UserExercise }
        : { kind: 'catalog', exercise: item.record as CatalogExercise },
    );

  return (
    <Modal
      className={cardShown && shown ? 'catalog card-shown' : 'catalog'}
      labelledBy={ids.title}
      onClose={onClose}
      initialFocus={() => searchRef.current}
    >
      <header class="modal-header catalog-header">
        <div>
          <h2 id={ids.title}>{t('catalog.title')}</h2>
          <p id={ids.count} class="modal-subtitle" aria-live="polite">
            {t('catalog.found', { count: results.length })}
          </p>
        </div>
        <CloseButton label={t('catalog.close')} onClick={onClose} />
      </header>
      <div class="catalog-body" onClickCapture={onBodyClickCapture} onDblClick={onBodyDblClick}>
        <div class="catalog-side" ref={listSideRef}>
          <input
            ref={searchRef}
            class="input"
            type="search"
            placeholder={t('catalog.search')}
            aria-label={t('catalog.search')}
            value={search}
            onInput={(event) => setSearch(event.currentTarget.value)}
            onKeyDown={onSearchKeyDown}
          />
          <div class="catalog-mine-row">
            <button
              type="button"
              class={mineOnly ? 'picker-chip active' : 'picker-chip'}
              aria-pressed={mineOnly}
              onClick={() => setMineOnly(!mineOnly)}
            >
              {t('catalog.mine')}
              {own.length > 0 && <span class="chip-count">{own.length}</span>}
            </button>
            <button
              type="button"
              class={ticked > 0 ? 'picker-chip catalog-filters-toggle active' : 'picker-chip catalog-filters-toggle'}
              aria-expanded={filtersOpen}
              aria-controls={ids.filters}
              onClick={() => setFiltersOpen(!filtersOpen)}
            >
              {t('catalog.filters')}
              {ticked > 0 && <span class="chip-count">{ticked}</span>}
            </button>
            <button type="button" class="btn btn-soft btn-small" onClick={() => setEditing({ kind: 'new' })}>
              + {t('catalog.new')}
            </button>
          </div>
          <div id={ids.filters} class={filtersOpen ? 'catalog-filters open' : 'catalog-filters'}>
          <ChipGroup
            label={t('catalog.area')}
            values={BODY_AREAS}
            ticked={filters.areas}
            labelOf={(id) => t(`catalog.areas.${id}`)}
            onToggle={(id) => setFilters((before) => ({ ...before, areas: toggled(before.areas, id) }))}
          />
          <ChipGroup
            label={t('catalog.kind')}
            values={EXERCISE_KINDS}
            ticked={filters.kinds}
            labelOf={(id) => t(`catalog.kinds.${id}`)}
            onToggle={(id) => setFilters((before) => ({ ...before, kinds: toggled(before.kinds, id) }))}
          />
          <ChipGroup
            label={t('catalog.equipment')}
            values={EQUIPMENT}
            ticked={filters.equipment}
            labelOf={(id) => t(`catalog.equipments.${id}`)}
            onToggle={(id) => setFilters((before) => ({ ...before, equipment: toggled(before.equipment, id) }))}
          />
          </div>
          {active && (
            <button type="button" class="btn btn-link catalog-reset" onClick={reset}>
              {t('catalog.reset')}
            </button>
          )}
          {results.length === 0 ? (
            <p class="catalog-empty">{t(mineOnly && own.length === 0 ? 'catalog.noOwn' : 'catalog.nothing')}</p>
          ) : (
            <ul class="catalog-list">
              {results.slice(0, rows).map((item) => (
                <ResultRow
                  key={item.id}
                  item={item}
                  current={item === shown}
                  figure={figure}
                  ownTag={t('catalog.ownTag')}
                  onSelect={select}
                />
              ))}
              {rows < results.length && <li ref={sentinelRef} class="catalog-more" aria-hidden="true" />}
            </ul>
          )}
        </div>
        {shown && (
          <section class="catalog-card" aria-labelledby={ids.card}>
            <div class="catalog-card-scroll" tabIndex={0}>
              <button type="button" class="btn btn-link catalog-back" onClick={hideCard}>
                ‹ {t('catalog.back')}
              </button>
              <ExerciseDetail
                subject={{ record: { ...shown.record, text: shown.text }, own: shown.own }}
                figure={figure}
                titleId={ids.card}
                t={t}
              />
            </div>
            <footer class="catalog-card-footer">
              <button type="button" class="btn btn-ghost" onClick={() => edit(shown)}>
                {t('catalog.edit')}
              </button>
              {pick && (
                <button type="button" class="btn btn-primary" onClick={() => pick(shown)}>
                  {t('catalog.take')}
                </button>
              )}
            </footer>
          </section>
        )}
      </div>
      {editing && (
        <ExerciseEditor
          source={editing}
          figure={figure}
          localizer={localizer}
          store={store}
          now={now}
          onSaved={(exercise) => {
            setEditing(null);
            setSelectedId(exercise.id);
          }}
          onDeleted={() => {
            setEditing(null);
            setSelectedId(null);
            // In one column the card of a deleted exercise gives way to the list, and the keyboard to the search.
            setCardShown(false);
            requestAnimationFrame(() => {
              const focused = document.activeElement;
              if (!(focused instanceof HTMLElement) || focused.offsetParent === null) searchRef.current?.focus();
            });
          }}
          onClose={() => setEditing(null)}
        />
      )}
    </Modal>
  );
}

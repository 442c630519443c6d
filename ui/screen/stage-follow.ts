/**
 * Two behaviours of the stage that the stylesheet cannot do alone: it publishes its own height
 * (`--stage-h`, which the sticky rule centres it with), and a stage taller than the viewport
 * scrolls along with the page until its far edge comes within a margin of the viewport's edge
 * in the direction of scrolling, then waits there.
 */

export const STAGE_MARGIN = 24;
/** Below this viewport width the layout is one column and the stage never sticks. */
export const STICKY_MIN_WIDTH = 821;

/** Sets `--stage-h` on the stage whenever its size changes; nothing where there is no size observer. */
export function watchStageHeight(stage: HTMLElement): () => void {
  const Observer = (globalThis as { ResizeObserver?: typeof ResizeObserver }).ResizeObserver;
  if (typeof Observer !== 'function') return () => {};
  const observer = new Observer((records) => {
    const record = records[records.length - 1];
    if (!record) return;
    const box = record.borderBoxSize?.[0];
    const height = box ? box.blockSize : stage.getBoundingClientRect().height;
    stage.style.setProperty('--stage-h', `${height}px`);
  });
  observer.observe(stage);
  return () => observer.disconnect();
}

export type StickMode = 'css' | 'top' | 'bottom' | 'free';

/** What the scroll follower needs of the window. */
export interface FollowWindow {
  readonly innerWidth: number;
  readonly innerHeight: number;
  readonly scrollY: number;
  addEventListener(type: 'scroll' | 'resize', listener: () => void, options?: AddEventListenerOptions): void;
  removeEventListener(type: 'scroll' | 'resize', listener: () => void): void;
}

export interface StageFollower {
  readonly mode: StickMode;
  /** Runs the scroll rule once; the listener calls it. */
  onScroll(): void;
  onResize(): void;
  stop(): void;
}

/**
 * Keeps a stage that is taller than the viewport reachable: it moves with the page while its
 * hidden edge is off screen and holds at the margin once that edge is in view. A stage that fits
 * is left to the stylesheet's sticky rule. Reads the stage's rectangle only when it is too tall,
 * and writes its style only when the mode changes.
 */
export function followStage(stage: HTMLElement, win: FollowWindow): StageFollower {
  let mode: StickMode = 'css';
  let lastY = win.scrollY;

  const release = () => {
    if (mode === 'css') return;
    stage.style.removeProperty('position');
    stage.style.removeProperty('top');
    mode = 'css';
  };
  const pin = (edge: 'top' | 'bottom') => {
    const top = edge === 'top' ? STAGE_MARGIN : win.innerHeight - stage.offsetHeight - STAGE_MARGIN;
    stage.style.position = 'sticky';
    stage.style.top = `${top}px`;
    mode = edge;
  };
  const float = () => {
    const parentTop = stage.parentElement?.getBoundingClientRect().top ?? 0;
    const top = stage.getBoundingClientRect().top - parentTop;
    stage.style.position = 'relative';
    stage.style.top = `${top}px`;
    mode = 'free';
  };

  const onScroll = () => {
    const y = win.scrollY;
    const direction = y > lastY ? 'down' : y < lastY ? 'up' : 'none';
    lastY = y;
    const height = win.innerHeight;
    if (win.innerWidth < STICKY_MIN_WIDTH || stage.offsetHeight <= height - 2 * STAGE_MARGIN) {
      release();
      return;
    }
    if (direction === 'down') {
      if (mode === 'top') float();
      if (mode === 'free' && stage.getBoundingClientRect().bottom <= height - STAGE_MARGIN) pin('bottom');
    } else if (direction === 'up') {
      if (mode === 'bottom' || mode === 'css') float();
      if (mode === 'free' && stage.getBoundingClientRect().top >= STAGE_MARGIN) pin('top');
    }
  };
  const onResize = () => {
    release();
    lastY = win.scrollY;
  };

  win.addEventListener('scroll', onScroll, { passive: true });
  win.addEventListener('resize', onResize);
  return {
    get mode() {
      return mode;
    },
    onScroll,
    onResize,
    stop() {
      win.removeEventListener('scroll', onScroll);
      win.removeEventListener('resize', onResize);
      release();
    },
  };
}

// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { followStage, type FollowWindow } from './stage-follow';

/** A stage of the given height whose on-screen top the test sets, in a window it scrolls. */
function setUp(height: number, width = 1200, viewportHeight = 800) {
  const parent = document.createElement('div');
  const stage = document.createElement('main');
  parent.append(stage);
  let top = 100;
  Object.defineProperty(stage, 'offsetHeight', { get: () => height });
  stage.getBoundingClientRect = () => ({ top, bottom: top + height, height }) as DOMRect;
  parent.getBoundingClientRect = () => ({ top: 40 }) as DOMRect;
  const win = {
    innerWidth: width,
    innerHeight: viewportHeight,
    scrollY: 0,
    addEventListener: () => {},
    removeEventListener: () => {},
  } satisfies FollowWindow;
  const follower = followStage(stage, win);
  return {
    stage,
    follower,
    /** Scrolls the page to `y` with the stage's top then at `stageTop` on screen. */
    scroll(y: number, stageTop: number) {
      win.scrollY = y;
      top = stageTop;
      follower.onScroll();
    },
    style: () => `${stage.style.position}|${stage.style.top}`,
  };
}

describe('the stage that follows the scroll', () => {
  it.each([
    { name: 'a stage that fits the viewport', height: 700, width: 1200 },
    { name: 'a one-column layout', height: 1400, width: 820 },
  ])('leaves $name to the stylesheet', ({ height, width }) => {
    const s = setUp(height, width);
    s.scroll(300, -200);
    s.scroll(100, 0);
    expect(s.follower.mode).toBe('css');
    expect(s.style()).toBe('|');
  });

  it('moves a tall stage with the page and holds it 24 px inside the edge it scrolls towards', () => {
    const s = setUp(1400);
    // Down, under the stylesheet's rule, which holds the bottom by itself.
    s.scroll(700, -624);
    expect(s.follower.mode).toBe('css');
    // Up: it floats where it stands, then pins its top once that comes 24 px into view.
    s.scroll(600, -524);
    expect(s.follower.mode).toBe('free');
    expect(s.style()).toBe('relative|-564px');
    s.scroll(50, 30);
    expect(s.follower.mode).toBe('top');
    expect(s.style()).toBe('sticky|24px');
    // Down again: it floats, and pins its bottom 24 px above the viewport's bottom.
    s.scroll(200, 24);
    expect(s.follower.mode).toBe('free');
    s.scroll(900, -624);
    expect(s.follower.mode).toBe('bottom');
    expect(s.style()).toBe(`sticky|${800 - 1400 - 24}px`);
  });

  it('hands the stage back to the stylesheet on resize and when it stops', () => {
    const s = setUp(1400);
    s.scroll(700, -624);
    s.scroll(600, -524);
    s.follower.onResize();
    expect(s.follower.mode).toBe('css');
    expect(s.style()).toBe('|');
    s.scroll(500, -424);
    s.follower.stop();
    expect(s.style()).toBe('|');
  });
});

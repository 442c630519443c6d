import { describe, expect, it } from 'vitest';
import { computedColourToHex, followWindowBackground } from './window-background';

describe('computedColourToHex', () => {
  it.each([
    ['rgb(18, 23, 20)', '#121714'],
    ['rgb(243, 246, 241)', '#f3f6f1'],
    ['rgba(0, 0, 0, 1)', '#000000'],
    // Not one opaque colour: the window keeps what it had.
    ['rgba(0, 0, 0, 0)', undefined],
    ['rgba(18, 23, 20, 0.5)', undefined],
    ['transparent', undefined],
    ['rgb(300, 0, 0)', undefined],
    ['color(srgb 0.1 0.2 0.3)', undefined],
    ['', undefined],
  ])('%s gives %s', (computed, hex) => {
    expect(computedColourToHex(computed)).toBe(hex);
  });
});

describe('followWindowBackground', () => {
  function harness() {
    let colour = 'rgb(243, 246, 241)';
    const sent: string[] = [];
    const queue: Array<() => void> = [];
    const listeners: Array<() => void> = [];
    let refuse = false;
    const background = followWindowBackground({
      read: () => colour,
      send: (hex) => {
        sent.push(hex);
        return refuse ? Promise.reject(new Error('no')) : Promise.resolve(null);
      },
      later: (task) => queue.push(task),
      media: { addEventListener: (_: string, listener: () => void) => listeners.push(listener) } as never,
    });
    const settle = async () => {
      while (queue.length) queue.shift()!();
      await Promise.resolve();
      await Promise.resolve();
    };
    return {
      background,
      sent,
      settle,
      setColour: (value: string) => (colour = value),
      systemTurns: () => listeners.forEach((listener) => listener()),
      refuse: (value: boolean) => (refuse = value),
    };
  }

  it('tells the host at start and after each change, once per colour', async () => {
    const h = harness();
    await h.settle();
    expect(h.sent).toEqual(['#f3f6f1']);
    // Several updates before the style settles send the settled colour once.
    h.setColour('rgb(18, 23, 20)');
    h.background.update();
    h.background.update();
    await h.settle();
    h.background.update();
    await h.settle();
    expect(h.sent).toEqual(['#f3f6f1', '#121714']);
    h.setColour('rgb(243, 246, 241)');
    h.systemTurns();
    await h.settle();
    expect(h.sent).toEqual(['#f3f6f1', '#121714', '#f3f6f1']);
  });

  it('tries again at the next change when the host could not keep it', async () => {
    const h = harness();
    h.refuse(true);
    await h.settle();
    h.refuse(false);
    h.background.update();
    await h.settle();
    expect(h.sent).toEqual(['#f3f6f1', '#f3f6f1']);
  });
});

/**
 * The dial's card draws its shadow from a picture, painted once per theme, instead of a CSS box
 * shadow. WebKit blurs a box shadow again for every repaint that touches the box, even a repaint
 * in its middle where none of the shadow shows; the dial repaints in the middle of its card every
 * second of the working day, and that blur was the costliest part of each repaint. The picture is
 * the same shadow (same layers, same blur) around a card large enough that its straight edges
 * are shadowed as a real card's are; laid around the card as a nine-part border image without a
 * middle, it is only copied, and only where a repaint reaches the card's edges.
 */

export interface ShadowLayer {
  x: number;
  y: number;
  blur: number;
  color: string;
}

/** "12px", "-2.5px", or a bare zero; NaN for anything else. */
function pxLength(text: string): number {
  if (/^-?\d+(\.\d+)?px$/.test(text)) return parseFloat(text);
  return /^-?0(\.0+)?$/.test(text) ? 0 : NaN;
}

/**
 * The layers of a shadow token as written ("0 10px 30px #1f2a2412, 0 2px 6px #1f2a240a"): offsets
 * and blur in px, no spread, no inset. Nothing for anything else, so the card keeps its CSS shadow.
 */
export function parseShadow(value: string): ShadowLayer[] | undefined {
  const layers = value.split(/,(?![^(]*\))/).map((layer) => layer.trim());
  if (!layers.length || layers.some((layer) => !layer)) return undefined;
  const parsed: ShadowLayer[] = [];
  for (const layer of layers) {
    const parts = layer.split(/\s+(?![^(]*\))/);
    if (parts.length !== 4) return undefined;
    const lengths = parts.slice(0, 3).map(pxLength);
    if (lengths.some((length) => !Number.isFinite(length)) || lengths[2]! < 0) return undefined;
    parsed.push({ x: lengths[0]!, y: lengths[1]!, blur: lengths[2]!, color: parts[3]! });
  }
  return parsed;
}

export interface ShadowGeometry {
  /** How far the shadow reaches out of the card, px. */
  reach: number;
  /** Width of each edge piece of the picture, px: the reach and as much of the card again. */
  slice: number;
  /** The picture's side, px: two edge pieces and a middle of 2 px that is stretched. */
  size: number;
}

/**
 * A blur of B px is a Gaussian of deviation B / 2, which fades out within three deviations. The
 * edge pieces reach that far into the card beyond its corner, so that the middle of each edge is
 * shadowed as on a long straight edge.
 */
export function shadowGeometry(layers: readonly ShadowLayer[], radius: number): ShadowGeometry {
  const fade = Math.max(0, ...layers.map((layer) => 1.5 * layer.blur));
  const reach = Math.ceil(Math.max(0, ...layers.map((layer) => 1.5 * layer.blur + Math.max(Math.abs(layer.x), Math.abs(layer.y)))));
  const slice = reach + Math.ceil(radius + fade);
  return { reach, slice, size: 2 * slice + 2 };
}

/** What the picture is painted with: a 2D canvas of the given size in device pixels. */
export type CanvasFactory = (width: number, height: number) => { getContext(kind: '2d'): CanvasRenderingContext2D | null; toDataURL(type?: string): string } | undefined;

/** The picture as a data URL, at `scale` device pixels per px; nothing where no canvas draws. */
export function paintShadow(layers: readonly ShadowLayer[], radius: number, scale: number, canvas: CanvasFactory): string | undefined {
  const { reach, size } = shadowGeometry(layers, radius);
  const surface = canvas(size * scale, size * scale);
  const context = surface?.getContext('2d');
  if (!surface || !context) return undefined;
  context.scale(scale, scale);
  const card = (shift = 0) => {
    context.beginPath();
    context.roundRect(reach - shift, reach, size - 2 * reach, size - 2 * reach, radius);
  };
  // The card itself is drawn off the picture, so that only its shadow lands on it: an edge drawn
  // and then cut out again would leave a dark seam where its smoothed pixels overlap.
  const away = size * 2;
  // The first layer of a CSS shadow lies on top.
  for (const layer of [...layers].reverse()) {
    context.save();
    context.shadowOffsetX = (layer.x + away) * scale;
    context.shadowOffsetY = layer.y * scale;
    context.shadowBlur = layer.blur * scale;
    context.shadowColor = layer.color;
    context.fillStyle = '#000';
    card(away);
    context.fill();
    context.restore();
  }
  // A box shadow never shows under its box.
  context.globalCompositeOperation = 'destination-out';
  card();
  context.fill();
  return surface.toDataURL('image/png');
}

export interface CardShadowOptions {
  /** The page's root, whose custom properties hold the tokens and receive the picture. */
  root: HTMLElement;
  read: (name: string) => string;
  canvas: CanvasFactory;
  scale: () => number;
  later: (task: () => void) => void;
  media?: Pick<MediaQueryList, 'addEventListener'>;
}

/** Paints the picture now and whenever the theme may have changed; `update` says it may have. */
export function followCardShadow({ root, read, canvas, scale, later, media }: CardShadowOptions): { update(): void } {
  let pending = false;
  let painted = '';
  const paint = () => {
    pending = false;
    const token = read('--shadow').trim();
    const radius = parseFloat(read('--radius'));
    const layers = parseShadow(token);
    const pixels = Math.max(1, Math.ceil(scale()));
    const key = `${token}|${radius}|${pixels}`;
    if (key === painted) return;
    painted = key;
    const url = layers && Number.isFinite(radius) ? paintShadow(layers, radius, pixels, canvas) : undefined;
    if (!layers || !url) {
      root.classList.remove('card-shadow-drawn');
      return;
    }
    const { reach, slice } = shadowGeometry(layers, radius);
    root.style.setProperty('--card-shadow-image', `url("${url}")`);
    root.style.setProperty('--card-shadow-reach', `${reach}px`);
    root.style.setProperty('--card-shadow-slice', `${slice}px`);
    root.style.setProperty('--card-shadow-slice-pixels', String(slice * pixels));
    root.classList.add('card-shadow-drawn');
  };
  const update = () => {
    if (pending) return;
    pending = true;
    later(paint);
  };
  media?.addEventListener('change', update);
  paint();
  return { update };
}

// Compares two screenshots pixel by pixel: PNGs inside the browser, raw captures of the X server in
// plain code (no image library needed for either).
import type { Page } from 'playwright-core';

export interface ImageDifference {
  sameSize: boolean;
  differing: number;
  total: number;
}

/** Counts pixels whose colour channels differ by more than `threshold` (0-255). */
export async function compareImages(page: Page, actual: Buffer, expected: Buffer, threshold = 40): Promise<ImageDifference> {
  return page.evaluate(
    async ([a, b, limit]) => {
      const load = async (base64: string) => {
        const image = new Image();
        image.src = `data:image/png;base64,${base64}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext('2d')!;
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      };
      const [x, y] = await Promise.all([load(a as string), load(b as string)]);
      if (x.width !== y.width || x.height !== y.height) {
        return { sameSize: false, differing: x.width * x.height, total: x.width * x.height };
      }
      let differing = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        for (let c = 0; c < 4; c++) {
          if (Math.abs(x.data[i + c]! - y.data[i + c]!) > (limit as number)) {
            differing++;
            break;
          }
        }
      }
      return { sameSize: true, differing, total: x.width * x.height };
    },
    [actual.toString('base64'), expected.toString('base64'), threshold] as const,
  );
}

/**
 * The same count for two captures of the X server's screen (8-bit RGB, row by row), where no
 * browser is at hand to decode pictures.
 */
export function compareRgb(
  actual: { width: number; height: number; rgb: Buffer },
  expected: { width: number; height: number; rgb: Buffer },
  threshold = 40,
): ImageDifference {
  const total = actual.width * actual.height;
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return { sameSize: false, differing: total, total };
  }
  let differing = 0;
  for (let i = 0; i < actual.rgb.length; i += 3) {
    for (let c = 0; c < 3; c++) {
      if (Math.abs(actual.rgb[i + c]! - expected.rgb[i + c]!) > threshold) {
        differing++;
        break;
      }
    }
  }
  return { sameSize: true, differing, total };
}

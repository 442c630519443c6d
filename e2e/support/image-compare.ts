// Compares two PNG screenshots pixel by pixel inside the browser (no image library needed).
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

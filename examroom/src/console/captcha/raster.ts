import { rgbaPng } from '../../data/png.js';

export type Rgba = [number, number, number, number];

/** A small RGBA drawing surface for the captcha pictures. */
export class Raster {
  readonly pixels: Uint8Array;

  constructor(
    readonly width: number,
    readonly height: number,
  ) {
    this.pixels = new Uint8Array(width * height * 4);
  }

  get(x: number, y: number): Rgba {
    const i = (y * this.width + x) * 4;
    return [this.pixels[i]!, this.pixels[i + 1]!, this.pixels[i + 2]!, this.pixels[i + 3]!];
  }

  set(x: number, y: number, [r, g, b, a]: Rgba): void {
    if (x < 0 || y < 0 || x >= this.width || y >= this.height) return;
    const i = (y * this.width + x) * 4;
    this.pixels.set([r, g, b, a], i);
  }

  /** Mixes `colour` over the pixel by its alpha. */
  blend(x: number, y: number, [r, g, b, a]: Rgba): void {
    if (x < 0 || y < 0 || x >= this.width || y >= this.height) return;
    const [r0, g0, b0, a0] = this.get(x, y);
    const k = a / 255;
    this.set(x, y, [Math.round(r * k + r0 * (1 - k)), Math.round(g * k + g0 * (1 - k)), Math.round(b * k + b0 * (1 - k)), Math.max(a0, a)]);
  }

  fillRect(x: number, y: number, w: number, h: number, colour: Rgba): void {
    for (let j = Math.max(0, Math.floor(y)); j < Math.min(this.height, Math.ceil(y + h)); j++) {
      for (let i = Math.max(0, Math.floor(x)); i < Math.min(this.width, Math.ceil(x + w)); i++) this.blend(i, j, colour);
    }
  }

  fillCircle(cx: number, cy: number, radius: number, colour: Rgba): void {
    for (let j = Math.floor(cy - radius); j <= cy + radius; j++) {
      for (let i = Math.floor(cx - radius); i <= cx + radius; i++) {
        if ((i - cx) ** 2 + (j - cy) ** 2 <= radius ** 2) this.blend(i, j, colour);
      }
    }
  }

  /** The outline of a rectangle, `thickness` pixels wide. */
  strokeRect(x: number, y: number, w: number, h: number, thickness: number, colour: Rgba): void {
    this.fillRect(x, y, w, thickness, colour);
    this.fillRect(x, y + h - thickness, w, thickness, colour);
    this.fillRect(x, y + thickness, thickness, h - 2 * thickness, colour);
    this.fillRect(x + w - thickness, y + thickness, thickness, h - 2 * thickness, colour);
  }

  png(): Buffer {
    return rgbaPng(this.width, this.height, this.pixels);
  }
}

/** A landscape-like background: a sky gradient with soft round shapes, different each time. */
export function backgroundPicture(width: number, height: number, random: () => number): Raster {
  const raster = new Raster(width, height);
  const top: [number, number, number] = [90 + random() * 60, 140 + random() * 60, 200 + random() * 55];
  const bottom: [number, number, number] = [40 + random() * 60, 120 + random() * 60, 70 + random() * 60];
  for (let y = 0; y < height; y++) {
    const t = y / (height - 1);
    const row: Rgba = [0, 1, 2].map((c) => Math.round(top[c]! * (1 - t) + bottom[c]! * t)) as unknown as Rgba;
    row[3] = 255;
    for (let x = 0; x < width; x++) raster.set(x, y, row);
  }
  for (let n = 0; n < 14; n++) {
    const colour: Rgba = [Math.round(random() * 255), Math.round(random() * 255), Math.round(random() * 255), 70];
    raster.fillCircle(random() * width, random() * height, 8 + random() * 26, colour);
  }
  return raster;
}

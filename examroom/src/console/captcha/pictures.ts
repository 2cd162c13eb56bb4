import { backgroundPicture, Raster, type Rgba } from './raster.js';
import { GLYPH_CHARACTERS, GLYPHS } from './glyphs.js';

/** Size of the captcha pictures; the client scales its answers to it. */
export const PICTURE_WIDTH = 310;
export const PICTURE_HEIGHT = 155;
export const BLOCK_SIZE = 50;
export const WORD_SIZE = 30;

export interface PuzzlePicture {
  background: Buffer;
  piece: Buffer;
  /** Left edge of the gap: where the piece must be dragged. */
  x: number;
  y: number;
}

/** Background with a gap, and the piece (full picture height, transparent around the block). */
export function puzzlePicture(random: () => number): PuzzlePicture {
  const background = backgroundPicture(PICTURE_WIDTH, PICTURE_HEIGHT, random);
  const x = Math.round(BLOCK_SIZE + 20 + random() * (PICTURE_WIDTH - 2 * BLOCK_SIZE - 30));
  const y = Math.round(5 + random() * (PICTURE_HEIGHT - BLOCK_SIZE - 10));
  const piece = new Raster(BLOCK_SIZE, PICTURE_HEIGHT);
  for (let j = 0; j < BLOCK_SIZE; j++) {
    for (let i = 0; i < BLOCK_SIZE; i++) piece.set(i, y + j, background.get(x + i, y + j));
  }
  piece.strokeRect(0, y, BLOCK_SIZE, BLOCK_SIZE, 2, [255, 255, 255, 230]);
  background.fillRect(x, y, BLOCK_SIZE, BLOCK_SIZE, [0, 0, 0, 120]);
  background.strokeRect(x, y, BLOCK_SIZE, BLOCK_SIZE, 2, [255, 255, 255, 200]);
  return { background: background.png(), piece: piece.png(), x, y };
}

export interface WordSpot {
  word: string;
  /** Centre of the drawn character. */
  x: number;
  y: number;
}

export interface WordPicture {
  picture: Buffer;
  /** The words to click, in order, where they are drawn. */
  targets: WordSpot[];
}

/** Four characters at separate places; three of them are asked for, in a random order. */
export function wordPicture(random: () => number): WordPicture {
  const raster = backgroundPicture(PICTURE_WIDTH, PICTURE_HEIGHT, random);
  const pool = [...GLYPH_CHARACTERS];
  const spots: WordSpot[] = [];
  // Four columns, each character somewhere in its own quarter, so they never overlap.
  const column = PICTURE_WIDTH / 4;
  for (let n = 0; n < 4; n++) {
    const word = pool.splice(Math.floor(random() * pool.length), 1)[0]!;
    const x = Math.round(n * column + WORD_SIZE / 2 + 4 + random() * (column - WORD_SIZE - 8));
    const y = Math.round(WORD_SIZE / 2 + 6 + random() * (PICTURE_HEIGHT - WORD_SIZE - 12));
    const colour: Rgba = [Math.round(random() * 90), Math.round(random() * 90), Math.round(random() * 90), 255];
    drawGlyph(raster, word, x, y, colour);
    spots.push({ word, x, y });
  }
  // One of the four is a decoy that is not asked for.
  spots.splice(Math.floor(random() * spots.length), 1);
  return { picture: raster.png(), targets: shuffle(spots, random) };
}

function drawGlyph(raster: Raster, word: string, cx: number, cy: number, colour: Rgba): void {
  const scale = WORD_SIZE / 10;
  const stroke = 3;
  const left = cx - WORD_SIZE / 2;
  const top = cy - WORD_SIZE / 2;
  for (const [x1, y1, x2, y2] of GLYPHS[word] ?? []) {
    const x = left + Math.min(x1, x2) * scale - stroke / 2;
    const y = top + Math.min(y1, y2) * scale - stroke / 2;
    raster.fillRect(x, y, Math.abs(x2 - x1) * scale + stroke, Math.abs(y2 - y1) * scale + stroke, colour);
  }
}

function shuffle<T>(items: T[], random: () => number): T[] {
  const out = [...items];
  for (let i = out.length - 1; i > 0; i--) {
    const j = Math.floor(random() * (i + 1));
    [out[i], out[j]] = [out[j]!, out[i]!];
  }
  return out;
}

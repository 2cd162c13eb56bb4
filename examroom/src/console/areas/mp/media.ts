import { rgbaPng } from '../../../data/png.js';
import { Raster } from '../../captcha/raster.js';

/** A campus-like picture: sky, lawn and a building block (sample covers and pictures). */
export function campusPng(): Buffer {
  const r = new Raster(240, 160);
  r.fillRect(0, 0, 240, 160, [135, 190, 235, 255]);
  r.fillRect(0, 110, 240, 50, [96, 170, 90, 255]);
  r.fillRect(60, 50, 120, 70, [230, 226, 214, 255]);
  for (let x = 72; x < 170; x += 24) r.fillRect(x, 62, 14, 18, [80, 120, 170, 255]);
  r.fillCircle(200, 30, 14, [255, 214, 90, 255]);
  return r.png();
}

/** A QR-like square pattern drawn from the text (the account's code picture). */
export function codePng(text: string): Buffer {
  const cells = 21;
  const size = cells * 6;
  const pixels = new Uint8Array(size * size * 4).fill(255);
  let seed = [...text].reduce((h, c) => (h * 31 + c.charCodeAt(0)) >>> 0, 7);
  for (let cy = 0; cy < cells; cy++) {
    for (let cx = 0; cx < cells; cx++) {
      seed = (seed * 1_103_515_245 + 12_345) >>> 0;
      const finder = (cx < 7 || cx >= cells - 7) && cy < 7 || cx < 7 && cy >= cells - 7;
      const dark = finder ? (Math.max(Math.abs((cx % 14) - 3), Math.abs((cy % 14) - 3)) !== 2) : (seed >> 16) % 2 === 0;
      if (!dark) continue;
      for (let y = cy * 6; y < cy * 6 + 6; y++) for (let x = cx * 6; x < cx * 6 + 6; x++) pixels.set([0, 0, 0, 255], (y * size + x) * 4);
    }
  }
  return rgbaPng(size, size, pixels);
}

/** One second of silence as AMR-NB (12.2 kbit/s frames): a real, playable voice clip. */
export function silentAmr(): Buffer {
  const frame = Buffer.alloc(32);
  frame[0] = 0x3c;
  return Buffer.concat([Buffer.from('#!AMR\n', 'ascii'), ...Array.from({ length: 50 }, () => frame)]);
}

/** An MP4 container head (ftyp box and an empty media box): a file of the right kind, not a film. */
export function sampleMp4(): Buffer {
  const box = (type: string, body: Buffer) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(8 + body.length, 0);
    head.write(type, 4, 'ascii');
    return Buffer.concat([head, body]);
  };
  return Buffer.concat([box('ftyp', Buffer.from('isom\0\0\x02\0isomiso2mp41', 'latin1')), box('mdat', Buffer.alloc(0))]);
}

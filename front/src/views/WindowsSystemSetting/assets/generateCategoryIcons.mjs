// Draws the category pictures of the settings window (blue line art on a transparent 64 × 64
// square) without outside tools. The PNGs beside this script are committed; run
// `node src/views/WindowsSystemSetting/assets/generateCategoryIcons.mjs` only when the art changes.
import { Buffer } from 'node:buffer'
import { writeFileSync } from 'node:fs'
import { dirname, join } from 'node:path'
import { fileURLToPath } from 'node:url'
import { deflateSync } from 'node:zlib'

const SIZE = 64
const SAMPLES = 4
const LINE = 3
const ACCENT = [0x00, 0x78, 0xd7]
const outDir = join(dirname(fileURLToPath(import.meta.url)), 'categories')

// ---------------------------------------------------------------------------
// Shapes in pixel coordinates of the 64 × 64 square; each answers whether a point is covered.

const segment = (ax, ay, bx, by, width = LINE) => (x, y) => {
  const vx = bx - ax
  const vy = by - ay
  const t = Math.min(Math.max(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0), 1)
  const px = ax + t * vx - x
  const py = ay + t * vy - y
  return px * px + py * py <= (width / 2) ** 2
}

const polyline = (points, width = LINE) => {
  const parts = []
  for (let i = 1; i < points.length; i++) parts.push(segment(...points[i - 1], ...points[i], width))
  return union(...parts)
}

const rect = (x0, y0, x1, y1, width = LINE) =>
  polyline([[x0, y0], [x1, y0], [x1, y1], [x0, y1], [x0, y0]], width)

const arc = (cx, cy, r, from = 0, to = 360, width = LINE) => (x, y) => {
  const distance = Math.hypot(x - cx, y - cy)
  if (Math.abs(distance - r) > width / 2) return false
  const angle = ((Math.atan2(y - cy, x - cx) * 180) / Math.PI + 360) % 360
  return from <= to ? angle >= from && angle <= to : angle >= from || angle <= to
}

const disc = (cx, cy, r) => (x, y) => Math.hypot(x - cx, y - cy) <= r

const ellipse = (cx, cy, rx, ry, width = LINE) => (x, y) => {
  const d = Math.hypot((x - cx) / rx, (y - cy) / ry)
  return Math.abs(d - 1) * Math.min(rx, ry) <= width / 2
}

function union(...shapes) {
  return (x, y) => shapes.some((shape) => shape(x, y))
}

// ---------------------------------------------------------------------------
// The pictures, one per category.

const ICONS = {
  system: union(rect(10, 14, 54, 42), segment(4, 50, 60, 50), segment(10, 42, 6, 50)),
  devices: union(
    rect(6, 26, 40, 50),
    ...[32, 38, 44].flatMap((y) => [12, 18, 24, 30].map((x) => disc(x + 1, y, 1.6))),
    rect(44, 12, 58, 50),
    arc(51, 38, 4),
    disc(51, 19, 1.8),
  ),
  phone: union(rect(20, 6, 44, 58), segment(20, 48, 44, 48), disc(32, 53, 2)),
  network: union(
    arc(32, 32, 24),
    ellipse(32, 32, 10, 24),
    segment(8, 32, 56, 32),
    segment(12, 20, 52, 20),
    segment(12, 44, 52, 44),
  ),
  personalization: union(
    rect(6, 12, 50, 42),
    segment(22, 42, 20, 52),
    segment(34, 42, 36, 52),
    segment(14, 52, 42, 52),
    segment(58, 18, 40, 36, 4),
    disc(38, 38, 3.5),
  ),
  application: union(
    ...[14, 30, 46].flatMap((y) => [rect(8, y - 5, 18, y + 5), segment(26, y, 56, y)]),
  ),
  account: union(arc(32, 22, 11), arc(32, 60, 20, 200, 340)),
  time: union(
    arc(26, 28, 18),
    polyline([[26, 16], [26, 28], [34, 32]]),
    polyline([[38, 58], [48, 34], [58, 58]]),
    segment(42, 50, 54, 50),
  ),
  games: union(
    arc(32, 32, 24),
    arc(14, 50, 26, 290, 350),
    arc(50, 50, 26, 190, 250),
    segment(22, 26, 42, 46),
    segment(42, 26, 22, 46),
  ),
  easy: union(
    arc(32, 32, 24, 100, 350),
    polyline([[32, 14], [32, 32], [44, 38]]),
    polyline([[14, 42], [10, 56], [22, 52]]),
  ),
  search: union(arc(26, 26, 16), segment(38, 38, 56, 56, 5)),
  privacy: union(rect(14, 28, 50, 56), arc(32, 28, 11, 180, 360), disc(32, 41, 3), segment(32, 41, 32, 49)),
  security: union(
    arc(32, 32, 20, 200, 340),
    arc(32, 32, 20, 20, 160),
    polyline([[44, 8], [51, 13], [45, 20]]),
    polyline([[20, 56], [13, 51], [19, 44]]),
  ),
}

// ---------------------------------------------------------------------------
// Rasterising and PNG encoding.

function rasterise(shape) {
  const rows = []
  for (let py = 0; py < SIZE; py++) {
    const row = Buffer.alloc(1 + SIZE * 4)
    for (let px = 0; px < SIZE; px++) {
      let covered = 0
      for (let sy = 0; sy < SAMPLES; sy++) {
        for (let sx = 0; sx < SAMPLES; sx++) {
          if (shape(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)) covered++
        }
      }
      const offset = 1 + px * 4
      row[offset] = ACCENT[0]
      row[offset + 1] = ACCENT[1]
      row[offset + 2] = ACCENT[2]
      row[offset + 3] = Math.round((covered / (SAMPLES * SAMPLES)) * 255)
    }
    rows.push(row)
  }
  return Buffer.concat(rows)
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1
  return c >>> 0
})

function crc32(bytes) {
  let c = 0xffffffff
  for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8)
  return (c ^ 0xffffffff) >>> 0
}

function chunk(type, data) {
  const length = Buffer.alloc(4)
  length.writeUInt32BE(data.length)
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data])
  const crc = Buffer.alloc(4)
  crc.writeUInt32BE(crc32(body))
  return Buffer.concat([length, body, crc])
}

function png(pixels) {
  const header = Buffer.alloc(13)
  header.writeUInt32BE(SIZE, 0)
  header.writeUInt32BE(SIZE, 4)
  header[8] = 8 // bit depth
  header[9] = 6 // RGBA
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(pixels, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ])
}

for (const [name, shape] of Object.entries(ICONS)) {
  writeFileSync(join(outDir, `${name}.png`), png(rasterise(shape)))
}

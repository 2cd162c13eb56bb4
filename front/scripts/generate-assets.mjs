// Generates the small binary assets of the front end (icon, logo, home image, audio sample)
// without outside tools, so they can be rebuilt anywhere Node runs. The outputs are committed;
// run `npm run assets` only when the artwork changes.
import { mkdirSync, writeFileSync } from 'node:fs'
import { dirname, join } from 'node:path'
import { fileURLToPath } from 'node:url'
import { deflateSync } from 'node:zlib'

const frontDir = join(dirname(fileURLToPath(import.meta.url)), '..')

const BRAND = [0x23, 0x70, 0xc3] // the brand blue, as in the page placeholder
const WHITE = [0xff, 0xff, 0xff]

// ---------------------------------------------------------------------------
// Artwork: shapes in unit coordinates, sampled with supersampling for smooth edges.

function roundedSquare(x, y, radius) {
  const dx = Math.max(Math.abs(x - 0.5) - (0.5 - radius), 0)
  const dy = Math.max(Math.abs(y - 0.5) - (0.5 - radius), 0)
  return dx * dx + dy * dy <= radius * radius
}

function nearSegment(x, y, [ax, ay], [bx, by], halfWidth) {
  const vx = bx - ax
  const vy = by - ay
  const t = Math.min(Math.max(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0), 1)
  const px = ax + t * vx - x
  const py = ay + t * vy - y
  return px * px + py * py <= halfWidth * halfWidth
}

function insidePolygon(x, y, points) {
  let inside = false
  for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
    const [xi, yi] = points[i]
    const [xj, yj] = points[j]
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside
  }
  return inside
}

// The product mark: a white "K" on a rounded brand-blue square.
function markShape(x, y) {
  if (!roundedSquare(x, y, 0.2)) return null
  const stroke = 0.065
  const onK =
    nearSegment(x, y, [0.33, 0.24], [0.33, 0.76], stroke) ||
    nearSegment(x, y, [0.36, 0.54], [0.68, 0.24], stroke) ||
    nearSegment(x, y, [0.47, 0.45], [0.7, 0.76], stroke)
  return onK ? WHITE : BRAND
}

// The home picture: a white house with a door on a rounded brand-blue square.
const HOUSE = [
  [0.5, 0.17],
  [0.85, 0.49],
  [0.76, 0.49],
  [0.76, 0.83],
  [0.24, 0.83],
  [0.24, 0.49],
  [0.15, 0.49],
]
function homeShape(x, y) {
  if (!roundedSquare(x, y, 0.2)) return null
  const door = x > 0.43 && x < 0.57 && y > 0.6 && y < 0.83
  return insidePolygon(x, y, HOUSE) && !door ? WHITE : BRAND
}

// Renders a shape to straight (non-premultiplied) RGBA rows.
function render(shape, size, samples = 4) {
  const rgba = new Uint8Array(size * size * 4)
  for (let py = 0; py < size; py++) {
    for (let px = 0; px < size; px++) {
      let r = 0
      let g = 0
      let b = 0
      let hits = 0
      for (let sy = 0; sy < samples; sy++) {
        for (let sx = 0; sx < samples; sx++) {
          const colour = shape((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
          if (!colour) continue
          r += colour[0]
          g += colour[1]
          b += colour[2]
          hits++
        }
      }
      const at = (py * size + px) * 4
      if (hits === 0) continue
      rgba[at] = Math.round(r / hits)
      rgba[at + 1] = Math.round(g / hits)
      rgba[at + 2] = Math.round(b / hits)
      rgba[at + 3] = Math.round((255 * hits) / (samples * samples))
    }
  }
  return rgba
}

// ---------------------------------------------------------------------------
// PNG (RGBA, 8 bits per channel, no filtering).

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

function pngChunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data])
  const length = Buffer.alloc(4)
  length.writeUInt32BE(data.length)
  const crc = Buffer.alloc(4)
  crc.writeUInt32BE(crc32(body))
  return Buffer.concat([length, body, crc])
}

function encodePng(rgba, size) {
  const header = Buffer.alloc(13)
  header.writeUInt32BE(size, 0)
  header.writeUInt32BE(size, 4)
  header[8] = 8 // bit depth
  header[9] = 6 // colour type: RGBA
  const rows = Buffer.alloc(size * (size * 4 + 1))
  for (let y = 0; y < size; y++) {
    rows[y * (size * 4 + 1)] = 0 // filter: none
    Buffer.from(rgba.buffer, y * size * 4, size * 4).copy(rows, y * (size * 4 + 1) + 1)
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    pngChunk('IHDR', header),
    pngChunk('IDAT', deflateSync(rows, { level: 9 })),
    pngChunk('IEND', Buffer.alloc(0)),
  ])
}

// ---------------------------------------------------------------------------
// ICO with 32-bit BMP images (the form every icon reader understands).

function encodeIcoImage(rgba, size) {
  const info = Buffer.alloc(40)
  info.writeUInt32LE(40, 0)
  info.writeInt32LE(size, 4)
  info.writeInt32LE(size * 2, 8) // colour rows plus mask rows
  info.writeUInt16LE(1, 12)
  info.writeUInt16LE(32, 14)
  const maskStride = Math.ceil(size / 32) * 4
  const pixels = Buffer.alloc(size * size * 4)
  const mask = Buffer.alloc(maskStride * size)
  for (let y = 0; y < size; y++) {
    const row = size - 1 - y // BMP rows run bottom-up
    for (let x = 0; x < size; x++) {
      const from = (y * size + x) * 4
      const to = (row * size + x) * 4
      pixels[to] = rgba[from + 2]
      pixels[to + 1] = rgba[from + 1]
      pixels[to + 2] = rgba[from]
      pixels[to + 3] = rgba[from + 3]
      if (rgba[from + 3] === 0) mask[row * maskStride + (x >> 3)] |= 0x80 >> (x & 7)
    }
  }
  return Buffer.concat([info, pixels, mask])
}

function encodeIco(sizes, shape) {
  const images = sizes.map((size) => encodeIcoImage(render(shape, size), size))
  const directory = Buffer.alloc(6 + 16 * sizes.length)
  directory.writeUInt16LE(1, 2) // type: icon
  directory.writeUInt16LE(sizes.length, 4)
  let offset = directory.length
  sizes.forEach((size, i) => {
    const entry = 6 + 16 * i
    directory[entry] = size
    directory[entry + 1] = size
    directory.writeUInt16LE(1, entry + 4) // planes
    directory.writeUInt16LE(32, entry + 6) // bits per pixel
    directory.writeUInt32LE(images[i].length, entry + 8)
    directory.writeUInt32LE(offset, entry + 12)
    offset += images[i].length
  })
  return Buffer.concat([directory, ...images])
}

// ---------------------------------------------------------------------------
// GIF89a: a palette of blends between brand blue and white plus one transparent entry.

const GIF_LEVELS = 31 // palette entries 0..30 are blends; 31 is transparent

function lzwEncode(indices, minCodeSize) {
  const clearCode = 1 << minCodeSize
  const endCode = clearCode + 1
  const bytes = []
  let bitBuffer = 0
  let bitCount = 0
  let codeSize = minCodeSize + 1
  let nextCode = endCode + 1
  let table = new Map()
  const emit = (code) => {
    bitBuffer |= code << bitCount
    bitCount += codeSize
    while (bitCount >= 8) {
      bytes.push(bitBuffer & 0xff)
      bitBuffer >>>= 8
      bitCount -= 8
    }
  }
  emit(clearCode)
  let prefix = indices[0]
  for (let i = 1; i < indices.length; i++) {
    const key = (prefix << 8) | indices[i]
    const known = table.get(key)
    if (known !== undefined) {
      prefix = known
      continue
    }
    emit(prefix)
    if (nextCode === 4096) {
      emit(clearCode)
      table = new Map()
      nextCode = endCode + 1
      codeSize = minCodeSize + 1
    } else {
      if (nextCode >= 1 << codeSize) codeSize++
      table.set(key, nextCode++)
    }
    prefix = indices[i]
  }
  emit(prefix)
  emit(endCode)
  if (bitCount > 0) bytes.push(bitBuffer & 0xff)
  return Buffer.from(bytes)
}

function encodeGif(shape, size) {
  const rgba = render(shape, size)
  const palette = Buffer.alloc(32 * 3)
  for (let level = 0; level < GIF_LEVELS; level++) {
    const t = level / (GIF_LEVELS - 1)
    for (let c = 0; c < 3; c++) palette[level * 3 + c] = Math.round(BRAND[c] + t * (WHITE[c] - BRAND[c]))
  }
  const indices = new Uint8Array(size * size)
  for (let i = 0; i < size * size; i++) {
    if (rgba[i * 4 + 3] < 128) {
      indices[i] = GIF_LEVELS
      continue
    }
    const t = (rgba[i * 4] - BRAND[0]) / (WHITE[0] - BRAND[0])
    indices[i] = Math.min(Math.max(Math.round(t * (GIF_LEVELS - 1)), 0), GIF_LEVELS - 1)
  }
  const screen = Buffer.alloc(7)
  screen.writeUInt16LE(size, 0)
  screen.writeUInt16LE(size, 2)
  screen[4] = 0xf4 // global colour table of 2^(4+1) = 32 entries
  const control = Buffer.from([0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, GIF_LEVELS, 0x00])
  const descriptor = Buffer.alloc(10)
  descriptor[0] = 0x2c
  descriptor.writeUInt16LE(size, 5)
  descriptor.writeUInt16LE(size, 7)
  const minCodeSize = 5
  const data = lzwEncode(indices, minCodeSize)
  const blocks = []
  for (let at = 0; at < data.length; at += 255) {
    const part = data.subarray(at, at + 255)
    blocks.push(Buffer.from([part.length]), part)
  }
  return Buffer.concat([
    Buffer.from('GIF89a', 'ascii'),
    screen,
    palette,
    control,
    descriptor,
    Buffer.from([minCodeSize]),
    ...blocks,
    Buffer.from([0x00, 0x3b]),
  ])
}

// ---------------------------------------------------------------------------
// MP3: an ID3v2.3 tag followed by MPEG-1 Layer III frames (32 kbit/s, 44.1 kHz, mono) whose
// side information declares no coded samples, so every decoder plays them as a half-second silence.

function id3Tag(title) {
  const text = Buffer.concat([Buffer.from([0x00]), Buffer.from(title, 'latin1')])
  const frameHeader = Buffer.alloc(10)
  frameHeader.write('TIT2', 0, 'ascii')
  frameHeader.writeUInt32BE(text.length, 4)
  const frames = Buffer.concat([frameHeader, text])
  const header = Buffer.from([0x49, 0x44, 0x33, 0x03, 0x00, 0x00, 0, 0, 0, 0])
  for (let i = 0; i < 4; i++) header[9 - i] = (frames.length >> (7 * i)) & 0x7f // syncsafe size
  return Buffer.concat([header, frames])
}

function encodeSilentMp3(frameCount, title) {
  const frameBytes = Math.floor((144 * 32000) / 44100) // no padding
  const frame = Buffer.alloc(frameBytes)
  frame.set([0xff, 0xfb, 0x10, 0xc4]) // sync, MPEG-1 Layer III no CRC; 32 kbit/s 44.1 kHz; mono, original
  return Buffer.concat([id3Tag(title), ...Array.from({ length: frameCount }, () => frame)])
}

// ---------------------------------------------------------------------------

const outputs = {
  'public/favicon.ico': encodeIco([16, 32], markShape),
  'public/logo.gif': encodeGif(markShape, 64),
  'public/home.png': encodePng(render(homeShape, 128), 128),
  'public/assets/sounds/silence.mp3': encodeSilentMp3(20, 'Kestrova silence'),
}

for (const [relative, bytes] of Object.entries(outputs)) {
  const target = join(frontDir, relative)
  mkdirSync(dirname(target), { recursive: true })
  writeFileSync(target, bytes)
  console.log(`${relative}: ${bytes.length} bytes`)
}

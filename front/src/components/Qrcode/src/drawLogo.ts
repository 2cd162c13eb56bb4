import type { QrcodeLogo } from './qrcodeOptions'

function roundedRect(ctx: CanvasRenderingContext2D, x: number, y: number, size: number, radius: number): void {
  const r = Math.min(radius, size / 2)
  ctx.beginPath()
  ctx.moveTo(x + r, y)
  ctx.arcTo(x + size, y, x + size, y + size, r)
  ctx.arcTo(x + size, y + size, x, y + size, r)
  ctx.arcTo(x, y + size, x, y, r)
  ctx.arcTo(x, y, x + size, y, r)
  ctx.closePath()
}

function loadImage(src: string, crossOrigin: QrcodeLogo['crossOrigin']): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image()
    if (crossOrigin !== undefined) image.crossOrigin = crossOrigin
    image.onload = () => resolve(image)
    image.onerror = () => reject(new Error(`The QR-code logo ${src} could not be loaded`))
    image.src = src
  })
}

/** Draws the logo in the middle of the code, on a rounded square of the background colour. */
export async function drawLogo(canvas: HTMLCanvasElement, logo: Required<QrcodeLogo>): Promise<void> {
  const ctx = canvas.getContext('2d')
  if (!ctx) throw new Error('The QR-code canvas has no 2D context')
  const image = await loadImage(logo.src, logo.crossOrigin)
  const width = canvas.width
  const logoWidth = width * logo.logoSize
  const border = width * logo.borderSize
  const boxSize = logoWidth + 2 * border
  const boxStart = (width - boxSize) / 2
  const logoStart = (width - logoWidth) / 2
  ctx.save()
  roundedRect(ctx, boxStart, boxStart, boxSize, logo.borderRadius)
  ctx.fillStyle = logo.bgColor
  ctx.fill()
  roundedRect(ctx, logoStart, logoStart, logoWidth, logo.logoRadius)
  ctx.clip()
  ctx.drawImage(image, logoStart, logoStart, logoWidth, logoWidth)
  ctx.restore()
}

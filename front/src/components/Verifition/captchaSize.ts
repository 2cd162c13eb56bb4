// Sizes of the captcha widget come as CSS lengths; percentages are taken of the parent's size.

export interface CaptchaSize {
  width: string
  height: string
}

export interface PixelSize {
  width: number
  height: number
}

export const DEFAULT_IMG_SIZE: CaptchaSize = { width: '310px', height: '155px' }
export const DEFAULT_BAR_HEIGHT = '30px'
export const DEFAULT_BLOCK_SIZE: CaptchaSize = { width: '50px', height: '50px' }

/** Pixels of one length: "40%" of `parentPx`, "310px" or "310" as 310. */
export function toPixels(length: string, parentPx: number): number {
  const text = length.trim()
  const value = Number.parseFloat(text)
  if (!Number.isFinite(value)) return 0
  return text.endsWith('%') ? (parentPx * value) / 100 : value
}

export function resolveSize(size: CaptchaSize, parent: PixelSize): PixelSize {
  return { width: toPixels(size.width, parent.width), height: toPixels(size.height, parent.height) }
}

/** The parent's inner size, or the window's when the element is not in a page yet. */
export function parentPixels(element: Element | null | undefined): PixelSize {
  const parent = element?.parentElement
  if (parent && parent.clientWidth > 0) return { width: parent.clientWidth, height: parent.clientHeight }
  return { width: window.innerWidth, height: window.innerHeight }
}

// The rules of the QR-code widget that do not need a canvas: the error-correction level and the
// logo's defaults.
import type { QRCodeErrorCorrectionLevel, QRCodeSegment } from 'qrcode'

export type QrcodeTag = 'canvas' | 'img'
export type QrcodeText = string | QRCodeSegment[]

export interface QrcodeLogo {
  src: string
  /** Share of the code's width that the picture takes. */
  logoSize?: number
  bgColor?: string
  /** Share of the code's width that the white border around the picture takes. */
  borderSize?: number
  crossOrigin?: '' | 'anonymous' | 'use-credentials'
  borderRadius?: number
  logoRadius?: number
}

export const LOGO_DEFAULTS: Required<Omit<QrcodeLogo, 'src'>> = {
  logoSize: 0.15,
  bgColor: '#ffffff',
  borderSize: 0.05,
  crossOrigin: 'anonymous',
  borderRadius: 8,
  logoRadius: 0,
}

// Up to these lengths a code stays small enough to afford more redundancy.
const HIGH_CORRECTION_MAX_LENGTH = 16
const QUARTILE_CORRECTION_MAX_LENGTH = 36

function textLength(text: QrcodeText): number {
  if (typeof text === 'string') return text.length
  return text.reduce(
    (sum, { data }) => sum + (typeof data === 'number' ? String(data).length : data.length),
    0,
  )
}

/**
 * The error-correction level: the caller's when given; "H" for a picture; otherwise by length,
 * "H" up to 16 characters, "Q" up to 36, "M" above.
 */
export function errorCorrectionLevelOf(
  text: QrcodeText,
  tag: QrcodeTag,
  requested?: QRCodeErrorCorrectionLevel,
): QRCodeErrorCorrectionLevel {
  if (requested) return requested
  if (tag === 'img') return 'H'
  const length = textLength(text)
  if (length <= HIGH_CORRECTION_MAX_LENGTH) return 'H'
  if (length <= QUARTILE_CORRECTION_MAX_LENGTH) return 'Q'
  return 'M'
}

export function logoOf(logo: string | QrcodeLogo | undefined): Required<QrcodeLogo> | null {
  if (!logo) return null
  if (typeof logo === 'string') return { ...LOGO_DEFAULTS, src: logo }
  if (!logo.src) return null
  return { ...LOGO_DEFAULTS, ...logo }
}

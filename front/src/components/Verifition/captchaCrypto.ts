// The captcha answer and the proof handed to the sign-in call are AES-encrypted with the key that
// the captcha reply carries: ECB mode, PKCS#7 padding, the key's UTF-8 bytes, Base64 output.
// Without a key the server expects the plain text.

import AES from 'crypto-js/aes'
import Utf8 from 'crypto-js/enc-utf8'
import ECB from 'crypto-js/mode-ecb'
import Pkcs7 from 'crypto-js/pad-pkcs7'

/** Width and height of the picture the server measures answers in. */
export const CAPTCHA_BASE_WIDTH = 310
export const CAPTCHA_BASE_HEIGHT = 155
/** The slider answer's fixed vertical coordinate. */
export const SLIDE_ANSWER_Y = 5

export interface CaptchaPoint {
  x: number
  y: number
}

/** Base64 of AES-ECB/PKCS#7 over the UTF-8 bytes of `plain`, keyed by the UTF-8 bytes of `secretKey`. */
export function aesEncrypt(plain: string, secretKey: string): string {
  const key = Utf8.parse(secretKey)
  return AES.encrypt(Utf8.parse(plain), key, { mode: ECB, padding: Pkcs7 }).toString()
}

/** The text as the server wants it: encrypted when the captcha came with a key, else as it is. */
export function sealText(plain: string, secretKey: string | undefined): string {
  return secretKey ? aesEncrypt(plain, secretKey) : plain
}

/** `pointJson` of the check request. */
export function sealAnswer(answer: CaptchaPoint | CaptchaPoint[], secretKey?: string): string {
  return sealText(JSON.stringify(answer), secretKey)
}

/** `captchaVerification` of the sign-in call: the token, "---" and the answer's JSON text. */
export function captchaProof(
  token: string,
  answer: CaptchaPoint | CaptchaPoint[],
  secretKey?: string,
): string {
  return sealText(`${token}---${JSON.stringify(answer)}`, secretKey)
}

/** The slider answer: how far the block moved, measured on a picture 310 pixels wide. */
export function slideAnswer(movedPx: number, pictureWidthPx: number): CaptchaPoint {
  return { x: (movedPx * CAPTCHA_BASE_WIDTH) / pictureWidthPx, y: SLIDE_ANSWER_Y }
}

/** The clicked points measured on a 310 × 155 picture, rounded. */
export function pointsAnswer(
  points: readonly CaptchaPoint[],
  pictureWidthPx: number,
  pictureHeightPx: number,
): CaptchaPoint[] {
  return points.map((point) => ({
    x: Math.round((point.x * CAPTCHA_BASE_WIDTH) / pictureWidthPx),
    y: Math.round((point.y * CAPTCHA_BASE_HEIGHT) / pictureHeightPx),
  }))
}

// The captcha endpoints answer {repCode, repMsg, repData} rather than the server envelope, so
// their replies are read whole and checked here.

import { getCode, reqCheck } from '@/api/login'
import { isRecord } from '@/utils/typeGuards'

export type CaptchaType = 'blockPuzzle' | 'clickWord'

/** `repCode` of a successful captcha call. */
export const CAPTCHA_SUCCESS = '0000'

export interface CaptchaPicture {
  /** Background picture, a data address. */
  background: string
  /** The slider piece (blockPuzzle only), a data address. */
  piece: string
  /** The words to click in order (clickWord only). */
  words: string[]
  token: string
  /** AES key of the answer; absent when the server wants it in the clear. */
  secretKey?: string
}

export type CaptchaOutcome<T> = { ok: true; value: T } | { ok: false; message: string }

interface CaptchaReply {
  repCode: string
  repMsg: string
  repData: Record<string, unknown>
}

function readReply(body: unknown): CaptchaReply {
  if (!isRecord(body)) return { repCode: '', repMsg: '', repData: {} }
  return {
    repCode: String(body.repCode ?? ''),
    repMsg: typeof body.repMsg === 'string' ? body.repMsg : '',
    repData: isRecord(body.repData) ? body.repData : {},
  }
}

function asDataAddress(base64: unknown): string {
  return typeof base64 === 'string' && base64 !== '' ? `data:image/png;base64,${base64}` : ''
}

function failure(reply: CaptchaReply, fallback: string): { ok: false; message: string } {
  return { ok: false, message: reply.repMsg || fallback }
}

/** Fetches a new captcha picture; a reply without "0000" gives its `repMsg`. */
export async function fetchCaptcha(captchaType: CaptchaType): Promise<CaptchaOutcome<CaptchaPicture>> {
  const reply = readReply(await getCode({ captchaType }))
  if (reply.repCode !== CAPTCHA_SUCCESS) {
    return failure(reply, `The captcha server answered ${reply.repCode || 'without a code'}`)
  }
  const data = reply.repData
  const token = typeof data.token === 'string' ? data.token : ''
  if (!token) return { ok: false, message: 'The captcha reply carries no token' }
  const secretKey = typeof data.secretKey === 'string' && data.secretKey !== '' ? data.secretKey : undefined
  return {
    ok: true,
    value: {
      background: asDataAddress(data.originalImageBase64),
      piece: asDataAddress(data.jigsawImageBase64),
      words: Array.isArray(data.wordList) ? data.wordList.map(String) : [],
      token,
      secretKey,
    },
  }
}

/** Checks an answer (`pointJson` already sealed); resolves with whether it was accepted. */
export async function checkCaptcha(
  captchaType: CaptchaType,
  pointJson: string,
  token: string,
): Promise<CaptchaOutcome<true>> {
  const reply = readReply(await reqCheck({ captchaType, pointJson, token }))
  if (reply.repCode !== CAPTCHA_SUCCESS) return failure(reply, 'The captcha answer was refused')
  return { ok: true, value: true }
}

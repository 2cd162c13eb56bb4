import { createCipheriv } from 'node:crypto'

import { describe, expect, it } from 'vitest'

import {
  aesEncrypt,
  captchaProof,
  pointsAnswer,
  sealAnswer,
  slideAnswer,
} from '../captchaCrypto'

/** The same cipher computed by Node's OpenSSL binding, independent of crypto-js. */
function opensslAesEcb(plain: string, key: string): string {
  const keyBytes = Buffer.from(key, 'utf8')
  const cipher = createCipheriv(`aes-${keyBytes.length * 8}-ecb`, keyBytes, null)
  return Buffer.concat([cipher.update(Buffer.from(plain, 'utf8')), cipher.final()]).toString('base64')
}

const KEY = 'XwKsGlMcdPMEhR1B'

describe('captcha ciphertexts', () => {
  it.each([
    ['slider answer', '{"x":120.5,"y":5}', KEY, 'fleqK4KnuSU3/zuMmhYqkKQdo5ChmvcuSLkPpa63WiM='],
    [
      'three points',
      '[{"x":25,"y":30},{"x":150,"y":88},{"x":290,"y":140}]',
      KEY,
      'zNWp8B9De6TeoxJGb02vRT2j4uvkJ9Sh6laTMxErfvqzC9PRDhuBGy9AtK/vcumM8xaZk9FfwLtBIlrNk3mSNg==',
    ],
    ['proof', 'tok-42---{"x":120.5,"y":5}', KEY, 'appHuL4AW1Cij0p0VU3whkm0d08fpr/TD4yCM7HA4Mw='],
    ['one full block gets a whole padding block', '0123456789abcdef', '0123456789abcdef', 'cnJ+iB7c/QEApxhoeQm1ZTdyIuBhqSTFkc2cJ+oWPtQ='],
    ['UTF-8 plain text', '验证码答案', 'k8s#Z2qP!w3Lx9Tv', 'FY2V19GBx+f8/TM/DzJRUQ=='],
    ['empty text', '', KEY, 'BGf9C2RVBUxkGIHaWXXYLA=='],
  ])('%s', (_name, plain, key, expected) => {
    expect(aesEncrypt(plain, key)).toBe(expected)
    expect(opensslAesEcb(plain, key)).toBe(expected)
  })

  it('seals the answer and the proof with the key, and leaves them plain without one', () => {
    const answer = { x: 120.5, y: 5 }
    expect(sealAnswer(answer, KEY)).toBe('fleqK4KnuSU3/zuMmhYqkKQdo5ChmvcuSLkPpa63WiM=')
    expect(captchaProof('tok-42', answer, KEY)).toBe('appHuL4AW1Cij0p0VU3whkm0d08fpr/TD4yCM7HA4Mw=')
    expect(sealAnswer(answer)).toBe('{"x":120.5,"y":5}')
    expect(captchaProof('tok-42', answer, '')).toBe('tok-42---{"x":120.5,"y":5}')
  })
})

describe('answers measured on the server picture', () => {
  it.each([
    [0, 310, { x: 0, y: 5 }],
    [155, 310, { x: 155, y: 5 }],
    [200, 400, { x: 155, y: 5 }],
    [350, 400, { x: 271.25, y: 5 }],
  ])('a slide of %d px on a %d px picture', (moved, width, expected) => {
    expect(slideAnswer(moved, width)).toEqual(expected)
  })

  it('scales clicked points to 310 × 155 and rounds them', () => {
    const clicks = [
      { x: 10, y: 10 },
      { x: 201, y: 99 },
      { x: 399, y: 199 },
    ]
    expect(pointsAnswer(clicks, 400, 200)).toEqual([
      { x: 8, y: 8 },
      { x: 156, y: 77 },
      { x: 309, y: 154 },
    ])
  })
})

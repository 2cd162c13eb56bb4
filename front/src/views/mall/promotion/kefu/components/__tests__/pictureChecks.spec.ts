import { describe, expect, it } from 'vitest'

import { PICTURE_MAX_BYTES, pictureRefusal } from '../tools/pictureChecks'

const file = (size: number) => {
  const picture = new File(['x'], 'a.png', { type: 'image/png' })
  Object.defineProperty(picture, 'size', { value: size })
  return picture
}

describe('pictureRefusal', () => {
  it.each([
    ['nothing chosen', [], '请选择一张图片'],
    ['two pictures', [file(10), file(10)], '只能选择一张图片'],
    ['a picture over 500 MB', [file(PICTURE_MAX_BYTES + 1)], '图片不能超过 500MB'],
    ['a picture of exactly 500 MB', [file(PICTURE_MAX_BYTES)], undefined],
    ['a small picture', [file(2048)], undefined],
  ])('%s', (_case, files, refusal) => {
    expect(pictureRefusal(files)).toBe(refusal)
  })
})

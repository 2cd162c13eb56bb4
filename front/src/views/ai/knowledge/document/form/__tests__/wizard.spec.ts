import { describe, expect, it } from 'vitest'

import { embeddingProgress, fileRefusal, nextPollDelay } from '../wizard'

const MB = 1024 * 1024

describe('fileRefusal', () => {
  it.each([
    ['第1章.md', 1000, undefined],
    ['README.MD', 1000, undefined],
    ['课件.PpTx', 1000, undefined],
    ['photo.JPG', 1000, '不支持的文件类型！'],
    ['no-extension', 10, '不支持的文件类型！'],
    ['archive.tar.gz', 10, '不支持的文件类型！'],
    ['big.pdf', 15 * MB - 1, undefined],
    ['exact.pdf', 15 * MB, '文件大小不能超过 15 MB！'],
    ['huge.pdf', 40 * MB, '文件大小不能超过 15 MB！'],
  ])('%s of %i bytes: %s', (name, size, refusal) => {
    expect(fileRefusal({ name, size })).toBe(refusal)
  })
})

describe('embeddingProgress', () => {
  it.each([
    [7, 3, 42],
    [7, 7, 100],
    [3, 1, 33],
    [0, 0, 0],
    [0, 5, 0],
    [5, 0, 0],
    [undefined, 3, 0],
    [8, null, 0],
  ])('%s segments, %s embedded: %i', (count, embedded, percent) => {
    expect(embeddingProgress(count, embedded)).toBe(percent)
  })
})

describe('nextPollDelay', () => {
  it('polls after 3 s, and after 5 s following a failed poll', () => {
    expect(nextPollDelay(false)).toBe(3000)
    expect(nextPollDelay(true)).toBe(5000)
  })
})

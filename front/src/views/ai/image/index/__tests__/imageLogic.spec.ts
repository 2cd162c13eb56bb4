import { describe, expect, it } from 'vitest'

import type { ImageVO } from '@/api/ai/image'

import { applyPoll, findImageModel, firstModelOf, hasChinese, inProgressIds, toggleHotWord } from '../imageLogic'

const MODELS = [
  { id: 1, name: '通义万相', model: 'wanx-v1', platform: 'TongYi' },
  { id: 2, name: 'DALL·E 3', model: 'dall-e-3', platform: 'OpenAI' },
  { id: 3, name: 'DALL·E 2', model: 'dall-e-2', platform: 'OpenAI' },
  { id: 4, name: '假 DALL·E 3', model: 'dall-e-3', platform: 'SiliconFlow' },
]

const image = (id: number, status: number): ImageVO =>
  ({ id, status, platform: 'TongYi', model: 'wanx-v1', prompt: `图${id}`, width: 512, height: 512, picUrl: '', errorMessage: '', createTime: 0, publicStatus: false })

describe('the model look-up', () => {
  it.each([
    ['OpenAI', 'dall-e-3', 2],
    ['OpenAI', 'dall-e-2', 3],
    ['SiliconFlow', 'dall-e-3', 4],
    ['Midjourney', 'midjourney', undefined],
    ['OpenAI', 'wanx-v1', undefined],
  ])('%s %s is model %s', (platform, model, id) => {
    expect(findImageModel(MODELS, platform, model)?.id).toBe(id)
  })

  it.each([
    ['TongYi', 1],
    ['OpenAI', 2],
    ['ZhiPu', undefined],
  ])('the first model of %s is %s', (platform, id) => {
    expect(firstModelOf(MODELS, platform)?.id).toBe(id)
  })
})

describe('hot words', () => {
  it.each([
    ['', '童话小屋', '', { selected: '童话小屋', prompt: '童话小屋' }],
    ['童话小屋', '童话小屋', '童话小屋', { selected: '', prompt: '童话小屋' }],
    ['童话小屋', '中国长城', '童话小屋', { selected: '中国长城', prompt: '中国长城' }],
  ])('selected %j, clicking %j', (selected, word, prompt, expected) => {
    expect(toggleHotWord(selected, word, prompt)).toEqual(expected)
  })
})

describe('the Chinese check', () => {
  it.each([
    ['a fairy tale cottage', false],
    ['cottage 小屋', true],
    ['Ｆｕｌｌｗｉｄｔｈ！', false],
    ['〇', false],
  ])('%j holds Chinese: %s', (text, expected) => {
    expect(hasChinese(text)).toBe(expected)
  })
})

describe('the polling set', () => {
  it('remembers the pictures being drawn', () => {
    expect(inProgressIds([image(1, 10), image(2, 20), image(3, 10), image(4, 30)])).toEqual([1, 3])
  })

  it.each([
    { name: 'one done, one still drawn', polled: [image(1, 20), image(3, 10)], statuses: [20, 20, 10], pending: [3] },
    { name: 'one failed', polled: [image(3, 30)], statuses: [10, 20, 30], pending: [] },
    { name: 'nothing ended', polled: [image(1, 10), image(3, 10)], statuses: [10, 20, 10], pending: [1, 3] },
  ])('$name', ({ polled, statuses, pending }) => {
    const result = applyPoll([image(1, 10), image(2, 20), image(3, 10)], polled)
    expect(result.list.map((item) => item.status)).toEqual(statuses)
    expect(result.pending).toEqual(pending)
  })
})

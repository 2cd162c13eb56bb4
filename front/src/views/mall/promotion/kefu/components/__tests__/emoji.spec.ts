// Emoji names become pictures; unknown names stay; the sanitiser keeps the pictures and drops
// anything a member could smuggle in.

import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'
import { defineComponent, h, withDirectives } from 'vue'

import { dompurifyHtml } from '@/plugins/dompurify'

import { EMOJI_LIST, replaceEmoji } from '../tools/emoji'

const url = (name: string) => EMOJI_LIST.find((emoji) => emoji.name === name)!.url

describe('emoji table', () => {
  it('has 48 distinct names, each with its own picture', () => {
    expect(new Set(EMOJI_LIST.map((emoji) => emoji.name)).size).toBe(48)
    expect(new Set(EMOJI_LIST.map((emoji) => emoji.url)).size).toBe(48)
  })
})

describe('replaceEmoji', () => {
  it.each([
    ['[困~]', [['[困~]']]],
    ['今天[困~]了[爱心][爱心]', [['[困~]'], ['[爱心]'], ['[爱心]']]],
    ['[不存在]和[困', []],
    ['[[困~]]', [['[困~]']]],
  ])('%s', (text, pictures) => {
    const html = replaceEmoji(text)
    const found = [...html.matchAll(/<img src="([^"]+)" alt="([^"]+)"/g)].map((match) => [match[2]])
    expect(found).toEqual(pictures)
    for (const [name] of pictures) {
      expect(html).toContain(`<img src="${url(name!)}" alt="${name!}" style="width: 20px; height: 20px; margin: 0 1px 3px 1px; vertical-align: middle" />`)
    }
  })

  it('keeps unknown codes as typed', () => {
    expect(replaceEmoji('价格[未知]元[abc]')).toBe('价格[未知]元[abc]')
  })
})

describe('shown through the sanitiser', () => {
  async function shown(text: string): Promise<HTMLElement> {
    const View = defineComponent({ setup: () => () => withDirectives(h('div'), [[dompurifyHtml, replaceEmoji(text)]]) })
    const wrapper = mount(View)
    await vi.waitFor(async () => {
      await flushPromises()
      expect(wrapper.element.innerHTML).not.toBe('')
    })
    return wrapper.element as HTMLElement
  }

  it('drops an onerror attribute and a script while the emoji pictures stay', async () => {
    const element = await shown('你好[困~]<img src="x" onerror="alert(1)"><script>alert(2)</script>[点赞]')
    const pictures = [...element.querySelectorAll('img')]
    expect(pictures.map((img) => img.getAttribute('alt'))).toEqual(['[困~]', null, '[点赞]'])
    expect(pictures[0]!.getAttribute('src')).toBe(url('[困~]'))
    expect(pictures[2]!.getAttribute('src')).toBe(url('[点赞]'))
    expect(pictures[0]!.getAttribute('style')).toContain('width: 20px')
    expect(pictures.some((img) => img.hasAttribute('onerror'))).toBe(false)
    expect(element.querySelector('script')).toBeNull()
    expect(element.textContent).toContain('你好')
  })
})

import { mount } from '@vue/test-utils'
import { beforeAll, describe, expect, it, vi } from 'vitest'
import type { App } from 'vue'
import { defineComponent, h, nextTick, ref, resolveDirective, withDirectives } from 'vue'

import { loadSanitizer, setupDompurify } from '../dompurify'

function render(initial: string, install: (app: App) => void = setupDompurify) {
  const html = ref(initial)
  const other = ref(0)
  const Shown = defineComponent({
    setup() {
      return () =>
        h('section', { 'data-other': other.value }, [
          withDirectives(h('div', { id: 'content' }), [[resolveDirective('dompurify-html')!, html.value]]),
        ])
    },
  })
  const wrapper = mount(Shown, { global: { plugins: [{ install }] } })
  return { wrapper, html, other, content: () => wrapper.get('#content').element as HTMLElement }
}

describe('v-dompurify-html', () => {
  beforeAll(async () => {
    await loadSanitizer()
  })

  it('removes scripts and event handlers but keeps the content', () => {
    const { content } = render(
      '<p onclick="steal()">题目<script>alert(1)</script><img src="x.png" onerror="steal()"><a href="javascript:steal()">链接</a></p>',
    )
    const html = content().innerHTML
    expect(html).not.toMatch(/<script|onclick|onerror|javascript:/i)
    expect(content().querySelector('p')?.textContent).toBe('题目链接')
    expect(content().querySelector('img')?.getAttribute('src')).toBe('x.png')
  })

  it.each([
    ['a form with its controls', '<form action="https://elsewhere.test/login" method="post"><input name="u"><select><option>1</option></select><textarea>t</textarea><button formaction="https://elsewhere.test">提交</button></form>'],
    ['loose controls', '<fieldset><legend>登录</legend><input type="submit" formaction="https://elsewhere.test"><output>o</output></fieldset>'],
    ['a style element', '<style>body { display: none } .el-button { background: red }</style>'],
  ])('removes %s', (_case, html) => {
    const { content } = render(`<p>题目</p>${html}`)
    expect(content().querySelector('form, input, button, select, option, textarea, fieldset, legend, output, style')).toBeNull()
    expect(content().innerHTML).not.toMatch(/elsewhere\.test|display: none/)
    expect(content().querySelector('p')?.textContent).toBe('题目')
  })

  it('keeps inline colours and links', () => {
    const { content } = render('<p><span style="color: rgb(255, 0, 0);">红色</span><a href="https://example.test/doc">资料</a></p>')
    expect(content().querySelector('span')?.getAttribute('style')).toBe('color: rgb(255, 0, 0);')
    expect(content().querySelector('a')?.getAttribute('href')).toBe('https://example.test/doc')
  })

  it('renders a new value and leaves the element alone while the value is unchanged', async () => {
    const { html, other, content } = render('<b>一</b>')
    content().innerHTML = 'marker'
    other.value += 1
    await nextTick()
    expect(content().innerHTML).toBe('marker')
    html.value = '<i>二</i><script>x()</script>'
    await nextTick()
    expect(content().innerHTML).toBe('<i>二</i>')
  })
})

describe('v-dompurify-html before its sanitiser has loaded', () => {
  it('shows nothing unsanitised, then the latest value sanitised', async () => {
    vi.resetModules()
    const fresh = await import('../dompurify')
    const { html, content } = render('<b>一</b><script>x()</script>', fresh.setupDompurify)
    expect(content().innerHTML).toBe('')
    html.value = '<i>二</i><img src="x.png" onerror="steal()">'
    await nextTick()
    await fresh.loadSanitizer()
    await vi.waitFor(() => expect(content().innerHTML).toBe('<i>二</i><img src="x.png">'))
  })
})

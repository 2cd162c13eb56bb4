import { enableAutoUnmount, flushPromises, mount } from '@vue/test-utils'
import { afterAll, afterEach, describe, expect, it, vi } from 'vitest'

import { RELOAD_PAGE_KEY } from '@/layout/reloadPage'

import { PageConfig, SearchBar } from '../catalogue'
import DiyPageDetail from '../index.vue'

enableAutoUnmount(afterEach)
afterEach(() => {
  document.body.innerHTML = ''
})

// The designer loads previews and panels lazily, and a test may end while some still load: let every
// such load finish before this file's page is gone (their modules reach for the page's storage).
afterAll(async () => {
  await Promise.all(Object.values(import.meta.glob('../components/mobile/*/{index,property}.vue')).map((load) => load()))
}, 120_000)

const stored = {
  page: { description: '', backgroundColor: '#eee', backgroundImage: '' },
  navigationBar: {},
  components: [
    { id: 'TitleBar', property: { title: '甲' } },
    { id: 'Divider', property: { height: 10 } },
    { id: 'TitleBar', property: { title: '乙' } },
  ],
}

type Designer = ReturnType<typeof mountDesigner>

function mountDesigner(modelValue: string | object) {
  const wrapper = mount(DiyPageDetail, { props: { modelValue }, attachTo: document.body })
  // The host keeps what the designer reports, as a page's v-model does.
  wrapper.setProps({ 'onUpdate:modelValue': (value: unknown) => wrapper.setProps({ modelValue: value as string }) })
  return wrapper
}

const placed = (wrapper: Designer) => wrapper.findAll('.diy-placed')
const exposed = (wrapper: Designer) => wrapper.vm as unknown as { selectedIndex: number; selectedComponent?: { id: string; uid?: number; property: Record<string, unknown> } }
const emitted = (wrapper: Designer) => (wrapper.emitted('update:modelValue') ?? []).map(([value]) => value)

async function tool(wrapper: Designer, label: string) {
  await wrapper.find(`.diy-container.is-active [aria-label="${label}"]`).trigger('click')
  await flushPromises()
}

describe('the designer and its host', () => {
  it('emits nothing for what it was given, and text for text', async () => {
    const wrapper = mountDesigner(JSON.stringify(stored))
    await flushPromises()
    expect(emitted(wrapper)).toEqual([])
    await placed(wrapper)[1]!.trigger('click')
    exposed(wrapper).selectedComponent!.property.height = 20
    await flushPromises()
    const [text] = emitted(wrapper)
    expect(typeof text).toBe('string')
    expect(JSON.parse(text as string).components[1]).toEqual({ id: 'Divider', property: { height: 20 } })
  })

  it('gives an object back for an object', async () => {
    const wrapper = mountDesigner(structuredClone(stored))
    await placed(wrapper)[0]!.trigger('click')
    exposed(wrapper).selectedComponent!.property.title = '丙'
    await flushPromises()
    const [value] = emitted(wrapper) as Array<{ components: unknown[] }>
    expect(typeof value).toBe('object')
    expect(value!.components[0]).toEqual({ id: 'TitleBar', property: { title: '丙' } })
  })

  it('does not read its own report again: the selection and the placed widgets survive the echo', async () => {
    const wrapper = mountDesigner(JSON.stringify(stored))
    await placed(wrapper)[2]!.trigger('click')
    const before = exposed(wrapper).selectedComponent
    before!.property.title = '丁'
    await flushPromises()
    expect(wrapper.props('modelValue')).toBe(emitted(wrapper).at(-1))
    expect(exposed(wrapper).selectedIndex).toBe(2)
    expect(exposed(wrapper).selectedComponent).toBe(before)
    expect(placed(wrapper)[2]!.classes()).not.toContain('is-fixed')
    expect(wrapper.find('.diy-container.is-active').exists()).toBe(true)
  })

  it('reads a document the host replaces', async () => {
    const wrapper = mountDesigner(JSON.stringify(stored))
    await wrapper.setProps({ modelValue: JSON.stringify({ components: [{ id: 'SearchBar', property: SearchBar.property }] }) })
    expect(placed(wrapper).map((item) => item.find('.diy-container').attributes('data-component'))).toEqual(['SearchBar'])
  })

  it('keeps each uid unique through copies and never writes one', async () => {
    const wrapper = mountDesigner(JSON.stringify(stored))
    await placed(wrapper)[0]!.trigger('click')
    await tool(wrapper, '复制')
    await tool(wrapper, '复制')
    expect(exposed(wrapper).selectedIndex).toBe(2)
    const uids = (wrapper.vm as unknown as { $: { setupState: { components: Array<{ uid: number }> } } }).$.setupState.components.map((c) => c.uid)
    expect(new Set(uids).size).toBe(5)
    const written = JSON.parse(emitted(wrapper).at(-1) as string)
    expect(written.components.map((c: { id: string }) => c.id)).toEqual(['TitleBar', 'TitleBar', 'TitleBar', 'Divider', 'TitleBar'])
    expect(JSON.stringify(written)).not.toContain('uid')
  })

  it.each([
    // clicked index, tool → selected index afterwards
    [0, '下移', 1],
    [2, '上移', 1],
    [2, '删除', 1],
    [0, '删除', 0],
  ])('widget %i with %s ends selected at %i', async (index, label, selected) => {
    const wrapper = mountDesigner(JSON.stringify(stored))
    await placed(wrapper)[index]!.trigger('click')
    await tool(wrapper, label)
    expect(exposed(wrapper).selectedIndex).toBe(selected)
  })

  it('selects the page settings when the only widget is deleted', async () => {
    const wrapper = mountDesigner(JSON.stringify({ components: [{ id: 'Divider', property: { height: 10 } }] }))
    await placed(wrapper)[0]!.trigger('click')
    await tool(wrapper, '删除')
    expect(exposed(wrapper).selectedComponent?.id).toBe(PageConfig.id)
    expect(JSON.parse(emitted(wrapper).at(-1) as string).components).toEqual([])
  })

  it('refuses text that is not a document instead of opening an empty page', async () => {
    const wrapper = mountDesigner('{not json')
    await flushPromises()
    expect(wrapper.find('.el-alert').text()).toContain('页面数据无法读取')
    expect(wrapper.find('.diy-phone').exists()).toBe(false)
    expect(emitted(wrapper)).toEqual([])
  })
})

describe('the designer frame', () => {
  it('skips unknown identifiers in the library and hides a group left empty', () => {
    const libs = [
      { name: '基础组件', extended: true, components: ['SearchBar', 'NoSuchWidget'] },
      { name: '空组', extended: true, components: ['NoSuchWidget'] },
    ]
    const wrapper = mount(DiyPageDetail, { props: { modelValue: '', libs } })
    expect(wrapper.findAll('.el-collapse-item__header').map((header) => header.text())).toEqual(['基础组件'])
    expect(wrapper.findAll('.diy-library__tile').map((tile) => tile.attributes('data-component'))).toEqual(['SearchBar'])
  })

  it.each([
    [{}, 'PageConfig'],
    [{ showPageConfig: false }, 'NavigationBar'],
    [{ showPageConfig: false, showNavigationBar: false, showTabBar: true }, 'TabBar'],
  ])('with %j selects %s first', (flags, id) => {
    const wrapper = mount(DiyPageDetail, { props: { modelValue: '', ...flags } })
    expect(exposed(wrapper as unknown as Designer).selectedComponent?.id).toBe(id)
  })

  it('follows the show flags: hiding the page settings selects the navigation bar', async () => {
    const wrapper = mount(DiyPageDetail, { props: { modelValue: '' } })
    await wrapper.setProps({ showPageConfig: false })
    expect(exposed(wrapper as unknown as Designer).selectedComponent?.id).toBe('NavigationBar')
  })

  it('resets through the layout reload and emits reset', async () => {
    const reload = vi.fn(async () => {})
    const wrapper = mount(DiyPageDetail, { props: { modelValue: '' }, global: { provide: { [RELOAD_PAGE_KEY as symbol]: reload } } })
    await wrapper.findAll('button').find((button) => button.text() === '重置')!.trigger('click')
    expect(wrapper.emitted('reset')).toHaveLength(1)
    expect(reload).toHaveBeenCalledTimes(1)
  })

  it('offers 预览 only with a preview address, showing it framed', async () => {
    const without = mount(DiyPageDetail, { props: { modelValue: '' } })
    expect(without.findAll('button').map((button) => button.text())).not.toContain('预览')
    const url = 'http://127.0.0.1:3000/#/pages/index/index?templateId=1'
    const wrapper = mount(DiyPageDetail, { props: { modelValue: '', previewUrl: url }, attachTo: document.body })
    await wrapper.findAll('button').find((button) => button.text() === '预览')!.trigger('click')
    await flushPromises()
    expect(wrapper.emitted('preview')).toHaveLength(1)
    expect(document.body.querySelector('iframe')?.getAttribute('src')).toBe(url)
    expect(document.body.textContent).toContain('手机扫码预览')
  })

  it.each([true, false])('with the tab bar shown %s writes it only then', async (showTabBar) => {
    const wrapper = mountDesigner(JSON.stringify({ tabBar: { theme: 'blue', style: {}, items: [] }, components: [{ id: 'Divider', property: { height: 1 } }] }))
    await wrapper.setProps({ showTabBar })
    expect(emitted(wrapper)).toEqual([])
    await placed(wrapper)[0]!.trigger('click')
    exposed(wrapper).selectedComponent!.property.height = 2
    await flushPromises()
    const written = JSON.parse(emitted(wrapper).at(-1) as string)
    if (showTabBar) expect(written.tabBar.theme).toBe('blue')
    else expect(written).not.toHaveProperty('tabBar')
  })

  it('opens another document with the default selection', async () => {
    const wrapper = mountDesigner(JSON.stringify(stored))
    await placed(wrapper)[2]!.trigger('click')
    await wrapper.setProps({ modelValue: JSON.stringify({ components: stored.components.slice(0, 2) }) })
    expect(exposed(wrapper).selectedComponent?.id).toBe(PageConfig.id)
  })
})

describe('a preview that cannot draw its record', () => {
  it('shows a note in its place while the rest stays usable, and draws again once edited', async () => {
    const wrapper = mountDesigner(JSON.stringify({ components: [{ id: 'MenuSwiper', property: { list: 5 } }, { id: 'TitleBar', property: { title: '照常' } }] }))
    // previews load on first use: a first transform of their files can take seconds on a busy machine
    const firstLoad = { timeout: 15_000 }
    await vi.waitFor(() => expect(wrapper.find('.title-bar').exists()).toBe(true), firstLoad)
    await vi.waitFor(() => expect(wrapper.find('.preview-boundary').exists()).toBe(true), firstLoad)
    const boundary = wrapper.find('.preview-boundary')
    expect(boundary.exists()).toBe(true)
    expect(boundary.text()).toContain('菜单导航')
    expect(wrapper.find('.title-bar').text()).toContain('照常')
    await placed(wrapper)[0]!.trigger('click')
    exposed(wrapper).selectedComponent!.property.list = [{ title: '分类', titleColor: '#333', iconUrl: '' }]
    await flushPromises()
    expect(wrapper.find('.preview-boundary').exists()).toBe(false)
    expect(wrapper.find('.menu-swiper').text()).toContain('分类')
  })
})

// A few property panels mounted on a record: the tab bar's theme, the style tab's slider groups,
// the navigation bar's preview switches, and the link picker opened on a link with a query.

import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h, nextTick } from 'vue'

import { copyComponent, NavigationBar, SearchBar, TabBar } from '../../catalogue'
import AppLinkSelectDialog from '../AppLinkSelectDialog/index.vue'
import ComponentContainerProperty from '../ComponentContainerProperty/index.vue'
import NavigationBarProperty from '../mobile/NavigationBar/property.vue'
import TabBarProperty from '../mobile/TabBar/property.vue'

vi.mock('@/api/mall/product/category', () => ({ getCategoryList: () => Promise.resolve([]) }))

// The console dialog shows its content in place.
const Shown = defineComponent({
  props: { modelValue: Boolean },
  setup: (props, { slots }) => () => (props.modelValue ? h('div', { class: 'shown-dialog' }, [slots.default?.(), slots.footer?.()]) : null),
})

const stubs = { Icon: true, UploadImg: true, Dialog: Shown }

afterEach(() => {
  document.body.innerHTML = ''
})

describe('TabBarProperty', () => {
  it('choosing the theme 海蓝 sets the active colour #0081ff', async () => {
    const record = copyComponent(TabBar).property
    const wrapper = mount(TabBarProperty, { props: { modelValue: record }, attachTo: document.body, global: { stubs } })
    await wrapper.find('.tab-bar-property__theme .el-select__wrapper').trigger('click')
    await flushPromises()
    const option = Array.from(document.body.querySelectorAll<HTMLElement>('.el-select-dropdown__item')).find((item) => item.textContent?.includes('海蓝'))
    expect(option).toBeDefined()
    option!.click()
    await flushPromises()
    expect(record.theme).toBe('blue')
    expect(record.style.activeColor).toBe('#0081ff')
  })
})

describe('ComponentContainerProperty', () => {
  it.each([
    ['margin', ['marginTop', 'marginRight', 'marginBottom', 'marginLeft']],
    ['padding', ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft']],
    ['borderRadius', ['borderTopLeftRadius', 'borderTopRightRadius', 'borderBottomRightRadius', 'borderBottomLeftRadius']],
  ] as const)("the %s group's own slider sets its four sides", async (group, sides) => {
    const style = copyComponent(SearchBar).property.style
    const wrapper = mount(ComponentContainerProperty, { props: { modelValue: style }, global: { stubs } })
    const slider = wrapper.find(`[data-style-group="${group}"]`).findComponent({ name: 'ElSlider' })
    slider.vm.$emit('update:modelValue', 12)
    await nextTick()
    expect(style[group]).toBe(12)
    for (const side of sides) expect(style[side]).toBe(12)
  })

  it('opens on 样式 when the panel has no fields of its own', () => {
    const style = copyComponent(SearchBar).property.style
    const bare = mount(ComponentContainerProperty, { props: { modelValue: style }, global: { stubs } })
    expect(bare.find('.el-tabs__item.is-active').text()).toBe('样式')
    const withFields = mount(ComponentContainerProperty, { props: { modelValue: style }, slots: { default: () => h('i') }, global: { stubs } })
    expect(withFields.find('.el-tabs__item.is-active').text()).toBe('内容')
  })
})

describe('NavigationBarProperty', () => {
  it.each([
    ['mp', false, { previewMp: false, previewOther: true }],
    ['other', true, { previewMp: false, previewOther: true }],
    ['other', false, { previewMp: true, previewOther: false }],
  ] as const)('switching the %s preview to %s previews %j', async (cells, on, expected) => {
    const record = copyComponent(NavigationBar).property
    const wrapper = mount(NavigationBarProperty, { props: { modelValue: record }, global: { stubs } })
    wrapper.find(`[data-cells="${cells}"]`).findComponent({ name: 'ElSwitch' }).vm.$emit('update:modelValue', on)
    await nextTick()
    expect(record._local).toEqual(expected)
  })
})

describe('AppLinkSelectDialog', () => {
  it.each([
    ['/pages/goods/list?x=1', '商品', '/pages/goods/list'],
    ['/pages/index/category?id=3', '商城', '/pages/index/category'],
  ])('opened with %s highlights its link and group and gives the link back unchanged', async (path, group, linkPath) => {
    const wrapper = mount(AppLinkSelectDialog, { attachTo: document.body, global: { stubs: { ...stubs, ProductCategorySelect: true } } })
    ;(wrapper.vm as unknown as { open: (link: string) => void }).open(path)
    await flushPromises()
    const highlighted = wrapper.findAll('[data-link].el-button--primary').map((button) => button.attributes('data-link'))
    expect(highlighted).toEqual([linkPath])
    expect(wrapper.findAll('[data-group].el-button--primary').map((button) => button.attributes('data-group'))).toEqual([group])
    await wrapper.find('[data-action="confirm-link"]').trigger('click')
    expect(wrapper.emitted('change')).toEqual([[path]])
    expect(wrapper.emitted('appLinkChange')?.[0]?.[0]).toMatchObject({ path })
  })

  it('choosing another link replaces the path by that link', async () => {
    const wrapper = mount(AppLinkSelectDialog, { attachTo: document.body, global: { stubs: { ...stubs, ProductCategorySelect: true } } })
    ;(wrapper.vm as unknown as { open: (link: string) => void }).open('/pages/goods/list?x=1')
    await flushPromises()
    await wrapper.find('[data-link="/pages/index/cart"]').trigger('click')
    await wrapper.find('[data-action="confirm-link"]').trigger('click')
    expect(wrapper.emitted('appLinkChange')).toEqual([[{ name: '购物车', path: '/pages/index/cart' }]])
  })
})

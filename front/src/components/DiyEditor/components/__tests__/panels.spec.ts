// A few property panels mounted on a record: the tab bar's theme, the style tab's slider groups,
// the navigation bar's preview switches, and the link picker opened on a link with a query.

import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h, nextTick } from 'vue'

import { copyComponent, MagicCube, NavigationBar, SearchBar, TabBar } from '../../catalogue'
import type { NavigationBarCell } from '../../catalogue'
import AppLinkSelectDialog from '../AppLinkSelectDialog/index.vue'
import ComponentContainerProperty from '../ComponentContainerProperty/index.vue'
import MagicCubeProperty from '../mobile/MagicCube/property.vue'
import NavigationBarProperty from '../mobile/NavigationBar/property.vue'
import NavigationBarCellProperty from '../NavigationBarCellProperty/index.vue'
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

  it('leaves stored sides outside the sliders\' range as they are', async () => {
    const style = { ...copyComponent(SearchBar).property.style, marginBottom: 150, paddingTop: -4 }
    mount(ComponentContainerProperty, { props: { modelValue: style }, global: { stubs } })
    await flushPromises()
    expect(style.marginBottom).toBe(150)
    expect(style.paddingTop).toBe(-4)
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

describe('NavigationBarCellProperty', () => {
  it.each([
    [true, 6],
    [false, 8],
  ])('mini-program %s: %i cells; a new cell becomes a text cell in #111111 with its fields shown', async (isMp, columns) => {
    const wrapper = mount(NavigationBarCellProperty, {
      props: {
        modelValue: [] as NavigationBarCell[],
        isMp,
        'onUpdate:modelValue': (cells: NavigationBarCell[]) => wrapper.setProps({ modelValue: cells }),
      },
      global: { stubs },
    })
    expect(wrapper.findAll('[data-cell]')).toHaveLength(columns)
    expect(wrapper.find('.navigation-bar-cell-property__capsule').exists()).toBe(isMp)
    await wrapper.find('[data-cell="0-1"]').trigger('click')
    await wrapper.find('[data-cell="0-2"]').trigger('click')
    await flushPromises()
    const [cell] = wrapper.props('modelValue')
    expect(cell).toMatchObject({ type: 'text', textColor: '#111111', left: 1, width: 2 })
    expect(wrapper.findAll('.el-form-item__label').map((label) => label.text())).toEqual(['类型', '内容', '颜色', '链接'])
  })

  it('reads a stored cell of `left` and `width` as a span of the row', () => {
    const wrapper = mount(NavigationBarCellProperty, {
      props: { modelValue: [{ type: 'image', left: 3, width: 2 }] as NavigationBarCell[], isMp: false },
      global: { stubs },
    })
    expect(wrapper.find('[data-area="0"]').text()).toBe('2×1')
    expect(wrapper.find('[data-area="0"]').attributes('style')).toContain('left: 114px')
  })
})

describe('MagicCubeProperty', () => {
  it('a new area gets a picture and a link, whose fields show while it is selected', async () => {
    const record = copyComponent(MagicCube).property
    const wrapper = mount(MagicCubeProperty, { props: { modelValue: record }, global: { stubs } })
    await wrapper.find('[data-cell="0-0"]').trigger('click')
    await wrapper.find('[data-cell="1-3"]').trigger('click')
    await flushPromises()
    expect(record.list).toEqual([{ left: 0, top: 0, right: 3, bottom: 1, width: 4, height: 2, imgUrl: '', url: '' }])
    const labels = wrapper.findAll('.el-form-item__label').map((label) => label.text())
    expect(labels.slice(0, 2)).toEqual(['上传图片', '链接'])
    await wrapper.find('[data-area="0"] [data-action="delete-area"]').trigger('click')
    await flushPromises()
    expect(record.list).toEqual([])
    expect(wrapper.findAll('.el-form-item__label').map((label) => label.text())).not.toContain('上传图片')
  })
})

// The product picker in multiple mode: the products passed to `open` show checked on every page
// where they appear, and the header box follows the page.

import { flushPromises, mount } from '@vue/test-utils'
import { vLoading } from 'element-plus'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h } from 'vue'

import type { Spu } from '@/api/mall/product/spu'

import SpuTableSelect from '../SpuTableSelect.vue'

/** Twelve products, ten to a page. */
const PRODUCTS: Spu[] = Array.from({ length: 12 }, (_, i) => ({ id: i + 1, name: `商品${i + 1}`, price: 100, picUrl: '' }))

const pages = vi.hoisted(() => vi.fn())
vi.mock('@/api/mall/product/spu', () => ({ getSpuPage: pages }))
vi.mock('@/api/mall/product/category', () => ({ getCategoryList: () => Promise.resolve([]) }))

pages.mockImplementation((query: { pageNo: number; pageSize: number }) =>
  Promise.resolve({ list: PRODUCTS.slice((query.pageNo - 1) * query.pageSize, query.pageNo * query.pageSize), total: PRODUCTS.length }),
)

// Test doubles: the dialog shows its content in place, the pager is driven by the test.
// eslint-disable-next-line vue/one-component-per-file
const Shown = defineComponent({ setup: (_, { slots }) => () => h('div', [slots.default?.(), slots.footer?.()]) })
// eslint-disable-next-line vue/one-component-per-file
const Pager = defineComponent({ name: 'Pagination', emits: ['update:page', 'update:limit', 'pagination'], setup: () => () => h('div') })

async function mountPicker() {
  const wrapper = mount(SpuTableSelect, {
    props: { multiple: true },
    attachTo: document.body,
    global: { directives: { loading: vLoading }, stubs: { Dialog: Shown, Pagination: Pager, Icon: true, ProductCategorySelect: true } },
  })
  await flushPromises()
  return wrapper
}

const checked = (wrapper: Awaited<ReturnType<typeof mountPicker>>, key: string) =>
  wrapper.find(`[data-check="${key}"]`).classes('is-checked')

async function toPage(wrapper: Awaited<ReturnType<typeof mountPicker>>, pageNo: number) {
  const pager = wrapper.findComponent(Pager)
  pager.vm.$emit('update:page', pageNo)
  pager.vm.$emit('pagination', { page: pageNo, limit: 10 })
  await flushPromises()
}

afterEach(() => {
  document.body.innerHTML = ''
})

describe('SpuTableSelect, multiple', () => {
  it('shows the products passed to open checked on their pages, keeps checks across pages and emits them all', async () => {
    const wrapper = await mountPicker()
    await (wrapper.vm as unknown as { open: (chosen: Spu[]) => Promise<void> }).open([PRODUCTS[1]!, PRODUCTS[11]!])
    await flushPromises()

    expect(checked(wrapper, '2')).toBe(true)
    expect(checked(wrapper, '1')).toBe(false)
    expect(wrapper.find('[data-check="all"] .el-checkbox__input').classes('is-indeterminate')).toBe(true)

    await wrapper.find('[data-check="all"] input').setValue(true)
    expect(['1', '5', '10'].every((id) => checked(wrapper, id))).toBe(true)
    expect(checked(wrapper, 'all')).toBe(true)

    await toPage(wrapper, 2)
    expect(checked(wrapper, '12')).toBe(true)
    expect(checked(wrapper, '11')).toBe(false)
    expect(wrapper.find('[data-check="all"] .el-checkbox__input').classes('is-indeterminate')).toBe(true)
    await wrapper.find('[data-check="12"] input').setValue(false)
    expect(checked(wrapper, '12')).toBe(false)

    await wrapper.find('[data-action="confirm"]').trigger('click')
    const emitted = wrapper.emitted('change')!.at(-1)![0] as Spu[]
    expect(emitted.map((spu) => spu.id).sort((a, b) => Number(a) - Number(b))).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10])
  })

  it('open clears the previous checks', async () => {
    const wrapper = await mountPicker()
    const picker = wrapper.vm as unknown as { open: (chosen: Spu[]) => Promise<void> }
    await picker.open([PRODUCTS[0]!])
    await flushPromises()
    await picker.open([])
    await flushPromises()
    expect(checked(wrapper, '1')).toBe(false)
    expect(checked(wrapper, 'all')).toBe(false)
  })
})

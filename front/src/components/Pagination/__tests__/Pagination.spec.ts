import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it } from 'vitest'

import Pagination from '../Pagination.vue'

afterEach(() => {
  document.body.innerHTML = ''
})

describe('Pagination', () => {
  it('is hidden while there is nothing to page', async () => {
    const wrapper = mount(Pagination, { props: { total: 0 }, attachTo: document.body })
    expect(wrapper.find('.el-pagination').isVisible()).toBe(false)
    await wrapper.setProps({ total: 5 })
    expect(wrapper.find('.el-pagination').isVisible()).toBe(true)
  })

  it.each([
    // page, new size, total → page asked for
    [3, 20, 25, 1],
    [2, 20, 45, 2],
  ])('on page %i a size of %i over %i rows asks for page %i', async (page, limit, total, expected) => {
    const wrapper = mount(Pagination, { props: { total, page, limit: 10 } })
    await wrapper.findComponent({ name: 'ElPagination' }).vm.$emit('size-change', limit)
    expect(wrapper.emitted('pagination')?.at(-1)).toEqual([{ page: expected, limit }])
    if (expected !== page) expect(wrapper.emitted('update:page')?.at(-1)).toEqual([expected])
  })

  it('reports a page change', async () => {
    const wrapper = mount(Pagination, { props: { total: 50, page: 1, limit: 10 } })
    await wrapper.findComponent({ name: 'ElPagination' }).vm.$emit('current-change', 4)
    expect(wrapper.emitted('pagination')?.at(-1)).toEqual([{ page: 4, limit: 10 }])
  })
})

import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import { h } from 'vue'

import Table from '../Table.vue'
import type { TableColumnSchema } from '../types'

const DATA = [
  { id: 1, name: '甲', price: 1999 },
  { id: 2, name: '乙', price: 500 },
]

const COLUMNS: TableColumnSchema[] = [
  { field: 'index', label: '序号', type: 'index' },
  { field: 'name', label: '名称' },
  { field: 'price', label: '价格', formatter: (_row, _column, value) => `¥${Number(value) / 100}` },
  { field: 'more', label: '更多', children: [{ field: 'id', label: '编号' }] },
]

function cells(wrapper: ReturnType<typeof mount>, row: number): string[] {
  return wrapper.findAll('.el-table__body tr')[row]?.findAll('td').map((cell) => cell.text()) ?? []
}

describe('Table', () => {
  it('numbers rows across pages with reserveIndex, formats and nests columns', async () => {
    const wrapper = mount(Table, {
      props: { columns: COLUMNS, data: DATA, reserveIndex: true, currentPage: 3, pageSize: 10 },
      attachTo: document.body,
    })
    await flushPromises()
    expect(cells(wrapper, 0)).toEqual(['21', '甲', '¥19.99', '1'])
    expect(cells(wrapper, 1)).toEqual(['22', '乙', '¥5', '2'])
    expect(wrapper.findAll('.el-table__header th').map((cell) => cell.text())).toEqual(['序号', '名称', '价格', '更多', '编号'])
  })

  it('prefers the page slot named after a field, and its header slot', async () => {
    const wrapper = mount(Table, {
      props: { columns: COLUMNS.slice(1, 2), data: DATA },
      slots: {
        name: ({ row }: { row: { name: string } }) => h('b', `【${row.name}】`),
        'name-header': () => h('i', '自定义名称'),
      },
      attachTo: document.body,
    })
    await flushPromises()
    expect(cells(wrapper, 0)).toEqual(['【甲】'])
    expect(wrapper.find('.el-table__header th').text()).toBe('自定义名称')
  })

  it('shows the pager with a pagination record', async () => {
    const wrapper = mount(Table, {
      props: { columns: COLUMNS.slice(1, 2), data: DATA, pagination: { total: 40 } },
      attachTo: document.body,
    })
    await flushPromises()
    expect(wrapper.find('.el-pagination').exists()).toBe(true)
    expect(wrapper.find('.el-pagination__total').text()).toContain('40')
  })
})

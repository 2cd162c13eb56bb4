import { mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it } from 'vitest'

import { useDictStoreWithOut } from '@/store/modules/dict'

import Descriptions from '../Descriptions.vue'
import type { DetailItemSchema } from '../types'

beforeEach(() => {
  sessionStorage.clear()
  const store = useDictStoreWithOut()
  store.dictMap = { common_status: [{ value: '1', label: '关闭', colorType: 'info', cssClass: '' }] }
  store.isSetDict = true
})

const SCHEMA: DetailItemSchema[] = [
  { field: 'name', label: '名称' },
  { field: 'status', label: '状态', dictType: 'common_status' },
  { field: 'createTime', label: '创建时间', dateFormat: 'YYYY-MM-DD' },
  { field: 'updateTime', label: '更新时间', dateFormat: 'YYYY-MM-DD' },
  { field: 'deptId', label: '部门', mappedField: 'deptName' },
]

describe('Descriptions', () => {
  it('shows labels and values: dates formatted (empty for none), dictionary tags, mapped fields', () => {
    const wrapper = mount(Descriptions, {
      props: {
        title: '详情',
        schema: SCHEMA,
        data: { name: '甲', status: 1, createTime: new Date(2026, 0, 5).getTime(), updateTime: null, deptId: 3, deptName: '信息系' },
      },
      global: { stubs: { Icon: true } },
    })
    const labels = wrapper.findAll('.el-descriptions__label').map((cell) => cell.text())
    const values = wrapper.findAll('.el-descriptions__content').map((cell) => cell.text())
    expect(labels).toEqual(['名称', '状态', '创建时间', '更新时间', '部门'])
    expect(values).toEqual(['甲', '关闭', '2026-01-05', '', '信息系'])
    expect(wrapper.find('.descriptions__title').text()).toBe('详情')
  })

  it('folds its content from the title when collapsible', async () => {
    const wrapper = mount(Descriptions, {
      props: { title: '详情', schema: SCHEMA, data: {} },
      global: { stubs: { Icon: true } },
      attachTo: document.body,
    })
    await wrapper.find('.descriptions__header').trigger('click')
    expect(wrapper.find('.descriptions__content').isVisible()).toBe(false)
  })
})

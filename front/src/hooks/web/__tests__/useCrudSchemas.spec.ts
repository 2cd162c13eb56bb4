import { mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it } from 'vitest'
import { defineComponent } from 'vue'
import type { VNode } from 'vue'

import { useDictStoreWithOut } from '@/store/modules/dict'
import { dateFormatter } from '@/utils/formatTime'

import type { ColumnSchema } from '../useCrudSchemas'
import { useCrudSchemas } from '../useCrudSchemas'

beforeEach(() => {
  sessionStorage.clear()
  const store = useDictStoreWithOut()
  store.dictMap = {
    common_status: [
      { value: '0', label: '开启', colorType: 'success', cssClass: '' },
      { value: '1', label: '关闭', colorType: 'info', cssClass: '' },
    ],
  }
  store.isSetDict = true
})

const SCHEMA: ColumnSchema[] = [
  { field: 'id', label: '编号', isSearch: false, isForm: false },
  { field: 'status', label: '状态', dictType: 'common_status', isSearch: true },
  { field: 'sort', label: '排序', form: { component: 'InputNumber' } },
  { field: 'name', label: '名称', search: { show: true, label: '搜索名称' }, detail: { span: 2 } },
  { field: 'createTime', label: '创建时间', formatter: dateFormatter, isForm: false, table: { width: 180 } },
  { field: 'secret', label: '密钥', isTable: false, isDetail: false, table: { show: true } },
  {
    field: 'group',
    label: '分组',
    isForm: false,
    isDetail: false,
    children: [
      { field: 'groupName', label: '组名', isSearch: true },
      { field: 'groupCode', label: '组码', table: { show: false } },
    ],
  },
]

describe('useCrudSchemas', () => {
  it('a dictionary entry searched gives a select led by 全部, a DictTag column and a text-valued form select', () => {
    const { allSchemas } = useCrudSchemas(SCHEMA)
    const search = allSchemas.searchSchema.find((item) => item.field === 'status')
    expect(search?.component).toBe('Select')
    expect(search?.componentProps?.options).toEqual([
      { label: '全部', value: '' },
      { label: '开启', value: '0' },
      { label: '关闭', value: '1' },
    ])
    const form = allSchemas.formSchema.find((item) => item.field === 'status')
    expect(form?.component).toBe('Select')
    expect(form?.componentProps?.options?.map((option) => option.value)).toEqual(['0', '1'])

    const column = allSchemas.tableColumns.find((item) => item.field === 'status')
    const cell = defineComponent({ render: () => column?.formatter?.({}, {} as never, 1, 0) as VNode })
    expect(mount(cell).text()).toBe('关闭')
  })

  it('takes search entries depth first, with their own labels', () => {
    const { allSchemas } = useCrudSchemas(SCHEMA)
    expect(allSchemas.searchSchema.map((item) => [item.field, item.label, item.component])).toEqual([
      ['status', '状态', 'Select'],
      ['name', '搜索名称', 'Input'],
      ['groupName', '组名', 'Input'],
    ])
  })

  it('starts a number input at 0 and an input at the empty text', () => {
    const { allSchemas } = useCrudSchemas(SCHEMA)
    const values = Object.fromEntries(allSchemas.formSchema.map((item) => [item.field, item.value]))
    expect(values).toEqual({ status: '', sort: 0, name: '', secret: '', groupName: '', groupCode: '' })
  })

  it('keeps the column tree without hidden columns, table options under the entry', () => {
    const { allSchemas } = useCrudSchemas(SCHEMA)
    expect(allSchemas.tableColumns.map((column) => column.field)).toEqual(['id', 'status', 'sort', 'name', 'createTime', 'group'])
    expect(allSchemas.tableColumns.find((column) => column.field === 'createTime')?.width).toBe(180)
    expect(allSchemas.tableColumns.find((column) => column.field === 'group')?.children?.map((column) => column.field)).toEqual([
      'groupName',
    ])
    expect(allSchemas.tableColumns[0]).not.toHaveProperty('isSearch')
  })

  it('lists details with dictionaries and a date format for date columns', () => {
    const { allSchemas } = useCrudSchemas(SCHEMA)
    expect(allSchemas.detailSchema).toEqual([
      { field: 'id', label: '编号' },
      { field: 'status', label: '状态', dictType: 'common_status' },
      { field: 'sort', label: '排序' },
      { field: 'name', label: '名称', span: 2 },
      { field: 'createTime', label: '创建时间', dateFormat: 'YYYY-MM-DD HH:mm:ss' },
      { field: 'groupName', label: '组名' },
      { field: 'groupCode', label: '组码' },
    ])
  })

  it('replaces the options of an entry with an api once', async () => {
    let calls = 0
    const api = () => {
      calls += 1
      return Promise.resolve([{ label: '甲', value: 1 }])
    }
    const { allSchemas, optionsLoaded } = useCrudSchemas([{ field: 'kind', label: '类型', isSearch: true, search: { component: 'Select', api } }])
    await optionsLoaded
    expect(calls).toBe(1)
    expect(allSchemas.searchSchema[0]?.componentProps?.options).toEqual([{ label: '甲', value: 1 }])
    expect(allSchemas.formSchema[0]?.componentProps?.options).toBeUndefined()
  })
})

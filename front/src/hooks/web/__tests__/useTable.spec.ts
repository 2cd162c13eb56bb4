import { flushPromises } from '@vue/test-utils'
import { ElMessageBox } from 'element-plus'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { PageResult } from '@/api/crud'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { rowNumber } from '@/components/Table/indexColumn'

import { useCrudList } from '../useCrudList'
import { useTable } from '../useTable'

type Row = { id: number }

beforeEach(() => {
  vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never)
})

afterEach(() => {
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

/** Page 3 of 21 rows at page size 10 holds the one row 21. */
const LAST_PAGE: PageResult<Row> = { list: [{ id: 21 }], total: 21 }

describe('deleting the only row of the last page', () => {
  it('useTable steps back to page 2 before reloading', async () => {
    const getListApi = vi.fn().mockResolvedValue(LAST_PAGE)
    const delListApi = vi.fn().mockResolvedValue(true)
    const { tableObject, tableMethods } = useTable<Row>({ getListApi, delListApi })
    tableObject.currentPage = 3
    await flushPromises()
    expect(getListApi).toHaveBeenLastCalledWith(expect.objectContaining({ pageNo: 3, pageSize: 10 }))
    expect(tableObject.tableList).toEqual([{ id: 21 }])

    getListApi.mockResolvedValue({ list: [], total: 20 })
    await tableMethods.delList(21, false)
    await flushPromises()
    expect(delListApi).toHaveBeenCalledWith(21)
    expect(tableObject.currentPage).toBe(2)
    expect(getListApi).toHaveBeenLastCalledWith(expect.objectContaining({ pageNo: 2 }))
  })

  it('the list family reloads the same page, which may then be empty', async () => {
    const page = vi.fn().mockResolvedValue(LAST_PAGE)
    const descriptor: CrudListDescriptor<Row> = {
      name: '测试列表',
      api: { page, delete: vi.fn().mockResolvedValue(true) },
      permission: 'test:item',
      filters: [],
      columns: [],
    }
    const list = useCrudList(descriptor)
    list.queryParams.pageNo = 3
    await list.getList()
    page.mockResolvedValue({ list: [], total: 20 })
    await list.handleDelete(21)
    expect(descriptor.api.delete).toHaveBeenCalledWith(21)
    expect(page).toHaveBeenLastCalledWith(expect.objectContaining({ pageNo: 3 }))
    expect(list.queryParams.pageNo).toBe(3)
    expect(list.list.value).toEqual([])
  })
})

describe('useTable', () => {
  it('returns to page 1 when the page size changes and merges search values', async () => {
    const getListApi = vi.fn().mockResolvedValue({ list: [], total: 0 })
    const { tableObject, tableMethods } = useTable<Row>({ getListApi, defaultParams: { kind: 2 } })
    tableObject.currentPage = 4
    await flushPromises()
    tableObject.pageSize = 20
    await flushPromises()
    expect(tableObject.currentPage).toBe(1)
    expect(getListApi).toHaveBeenLastCalledWith({ kind: 2, pageNo: 1, pageSize: 20 })

    tableMethods.setSearchParams({ name: '甲' })
    await flushPromises()
    expect(getListApi).toHaveBeenLastCalledWith({ kind: 2, name: '甲', pageNo: 1, pageSize: 20 })
  })

  it('takes a missing total as 0 and ends loading on failure', async () => {
    const getListApi = vi.fn().mockResolvedValueOnce({ list: [{ id: 1 }] }).mockRejectedValueOnce(new Error('down'))
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const { tableObject, tableMethods } = useTable<Row>({ getListApi })
    await tableMethods.getList()
    expect(tableObject.total).toBe(0)
    await tableMethods.getList()
    expect(tableObject.loading).toBe(false)
  })

  it('numbers rows across pages with reserveIndex', () => {
    expect(rowNumber(0, true, 3, 10)).toBe(21)
    expect(rowNumber(0, false, 3, 10)).toBe(1)
  })
})

// The list behaviour of schema-described pages (the Table component): paging, searching, deleting
// and exporting. Unlike the list family's handleDelete, delList steps back a page when it empties
// the last one.

import type { TableInstance } from 'element-plus'
import { computed, nextTick, reactive, ref, unref, watch } from 'vue'

import type { Id, PageResult } from '@/api/crud'
import type { ServerEnvelope } from '@/config/axios'
import type { TableExpose } from '@/components/Table'
import type { TableProps, TableSetPropsType } from '@/components/Table/types'
import { t } from '@/hooks/web/useI18n'
import { isDismissal, useMessage } from '@/hooks/web/useMessage'
import download from '@/utils/download'

type Row = Record<string, unknown>

export interface UseTableConfig<T = Row> {
  getListApi: (query: Record<string, unknown>) => Promise<PageResult<T> | undefined>
  delListApi?: (id: Id) => Promise<unknown>
  exportListApi?: (query: Record<string, unknown>) => Promise<Blob | ServerEnvelope>
  /** Query fields sent with every call. */
  defaultParams?: Record<string, unknown>
  props?: TableProps
  /** Field of the row id; "id" when not given. */
  idField?: string
}

export interface TableObject<T = Row> {
  pageSize: number
  currentPage: number
  total: number
  tableList: T[]
  params: Record<string, unknown>
  loading: boolean
  exportLoading: boolean
  currentRow: T | null
}

function endedBy(operation: string, reason: unknown): void {
  if (isDismissal(reason)) return
  console.warn(`[表格] ${operation} 未完成:`, reason instanceof Error ? reason.message : reason)
}

export function useTable<T extends object = Row>(config: UseTableConfig<T>) {
  const message = useMessage()
  const idField = config.idField ?? 'id'

  const tableObject = reactive<TableObject<T>>({
    pageSize: 10,
    currentPage: 1,
    total: 10,
    tableList: [],
    params: { ...(config.defaultParams ?? {}) },
    loading: true,
    exportLoading: false,
    currentRow: null,
  }) as TableObject<T>

  const query = computed(() => ({
    ...tableObject.params,
    pageSize: tableObject.pageSize,
    pageNo: tableObject.currentPage,
  }))

  const tableRef = ref<TableExpose>()
  const elTableRef = ref<TableInstance>()

  function register(table: TableExpose, elTable: TableInstance | undefined): void {
    tableRef.value = table
    elTableRef.value = elTable
    if (config.props) table.setProps(config.props)
  }

  async function getList(): Promise<void> {
    tableObject.loading = true
    try {
      const page = await config.getListApi(unref(query))
      tableObject.tableList = page?.list ?? []
      tableObject.total = page?.total ?? 0
    } catch (error) {
      endedBy('加载', error)
    } finally {
      tableObject.loading = false
    }
  }

  watch(
    () => tableObject.currentPage,
    () => void getList(),
  )

  watch(
    () => tableObject.pageSize,
    () => {
      if (tableObject.currentPage === 1) void getList()
      else tableObject.currentPage = 1
    },
  )

  function getTable(): TableExpose {
    const table = unref(tableRef)
    if (!table) throw new Error('The table is not registered yet; render it with @register="register"')
    return table
  }

  async function getSelections(): Promise<T[]> {
    await nextTick()
    return (getTable().selections.value ?? []) as T[]
  }

  function setProps(props: TableProps = {}): void {
    getTable().setProps(props)
  }

  function setColumn(columns: TableSetPropsType[]): void {
    getTable().setColumn(columns)
  }

  /** Merges `values` into the query and reloads from page 1. */
  function setSearchParams(values: Record<string, unknown>): void {
    tableObject.params = { ...tableObject.params, pageNo: 1, ...values }
    if (tableObject.currentPage === 1) void getList()
    else tableObject.currentPage = 1
  }

  /**
   * Deletes `ids` (or the selected rows with `multiple`) one call each after the confirm box, then
   * reloads, stepping back a page when the last page was emptied.
   */
  async function delList(ids: Id | Id[], multiple: boolean, confirm = true): Promise<void> {
    const selections = multiple ? await getSelections() : []
    if (multiple && selections.length === 0) {
      message.warning(t('common.delNoData'))
      return
    }
    if (!config.delListApi) throw new Error('useTable: delete needs delListApi')
    const targets = multiple ? selections.map((row) => (row as Row)[idField] as Id) : Array.isArray(ids) ? ids : [ids]
    try {
      if (confirm) await message.delConfirm()
      for (const id of targets) await config.delListApi(id)
      message.success(t('common.delSuccess'))
      const lastPage = Math.max(1, Math.ceil(tableObject.total / tableObject.pageSize))
      const emptied = tableObject.currentPage >= lastPage && targets.length >= tableObject.tableList.length
      if ((emptied || tableObject.pageSize === 1) && tableObject.currentPage > 1) {
        tableObject.currentPage -= 1
      } else {
        await getList()
      }
    } catch (error) {
      endedBy('删除', error)
    }
  }

  /** Confirm, export the current query and save the spreadsheet as `fileName`. */
  async function exportList(fileName: string): Promise<void> {
    if (!config.exportListApi) throw new Error('useTable: export needs exportListApi')
    try {
      await message.exportConfirm()
      tableObject.exportLoading = true
      const reply = await config.exportListApi(unref(query))
      if (!(reply instanceof Blob)) {
        message.error(reply?.msg || t('sys.api.errorMessage'))
        return
      }
      download.excel(reply, fileName)
    } catch (error) {
      endedBy('导出', error)
    } finally {
      tableObject.exportLoading = false
    }
  }

  return {
    register,
    elTableRef,
    tableObject,
    tableMethods: { getList, setProps, setColumn, getSelections, setSearchParams, delList, exportList },
  }
}

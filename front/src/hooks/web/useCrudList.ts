// The behaviour of every console list page: searching, paging, deleting, exporting, and the
// variants (tree, status switch, batch delete, detail, embedded list). Pages state a descriptor.

import type { FormInstance } from 'element-plus'
import type { Ref } from 'vue'
import { nextTick, reactive, ref, shallowRef, watch } from 'vue'

import type { Id } from '@/api/crud'
import type { CrudFormExposed, CrudListDescriptor, FieldSpec, FormType } from '@/components/CrudList/types'
import { t } from '@/hooks/web/useI18n'
import { isDismissal, useMessage } from '@/hooks/web/useMessage'
import { EnableStatus } from '@/utils/constants'
import download from '@/utils/download'
import { handleTree } from '@/utils/tree'

export const DEFAULT_PAGE_SIZE = 10

type Query = Record<string, unknown>
type Row = Record<string, unknown>

/** The initial value of a filter: its own, else an empty list for date ranges, absent otherwise. */
function initialFilterValue(filter: FieldSpec): unknown {
  if (filter.initial !== undefined) return filter.initial
  if (filter.kind === 'dateRange') return []
  if (filter.kind === 'input') return ''
  return undefined
}

/** The query record of a page: paging, fixed fields and every filter at its initial value. */
export function initialQuery(descriptor: CrudListDescriptor<never>, parentId?: Id): Query {
  const query: Query = { pageNo: 1, pageSize: descriptor.pageSize ?? DEFAULT_PAGE_SIZE, ...descriptor.fixedQuery }
  for (const filter of descriptor.filters) query[filter.field] = initialFilterValue(filter)
  if (descriptor.embedded) query[descriptor.embedded.field] = parentId
  return query
}

function isEnvelope(reply: unknown): reply is { code?: number; msg?: string } {
  return !(reply instanceof Blob) && typeof reply === 'object' && reply !== null
}

/** Logs what ended an operation: a dismissed box is the user's choice, anything else a failure. */
export function endedBy(operation: string, reason: unknown): void {
  if (isDismissal(reason)) return
  // The HTTP client has already shown the server's message; keep the cause for developers.
  console.warn(`[列表] ${operation} 未完成:`, reason instanceof Error ? reason.message : reason)
}

export interface UseCrudListOptions {
  /** Id of the parent record of an embedded list. */
  parentId?: Ref<Id | undefined>
}

export function useCrudList<RowType extends object>(
  descriptor: CrudListDescriptor<RowType>,
  options: UseCrudListOptions = {},
) {
  const message = useMessage()
  const generic = descriptor as unknown as CrudListDescriptor<never>
  const api = descriptor.api
  const rowKey = descriptor.rowKey ?? 'id'

  const loading = ref(true)
  const total = ref(0)
  const list = ref<RowType[]>([]) as Ref<RowType[]>
  const queryParams = reactive<Query>(initialQuery(generic, options.parentId?.value))
  const queryFormRef = ref<FormInstance>()
  const exportLoading = ref(false)
  const formRef = shallowRef<CrudFormExposed>()
  const selection = ref<RowType[]>([]) as Ref<RowType[]>
  const isExpandAll = ref(descriptor.tree?.expandAll ?? true)
  const refreshTable = ref(true)

  /** Loads the rows of the current query; loading ends whatever the outcome. */
  async function getList(): Promise<void> {
    loading.value = true
    try {
      if (descriptor.embedded && queryParams[descriptor.embedded.field] === undefined) {
        // An embedded list shows nothing until its parent record is known.
        list.value = []
        total.value = 0
      } else if (descriptor.tree || descriptor.wholeList) {
        if (!api.list) throw new Error(`${descriptor.name}: a tree or whole list needs the list call`)
        const rows = await api.list({ ...queryParams })
        list.value = descriptor.tree ? (handleTree(rows ?? [], rowKey) as RowType[]) : (rows ?? [])
        total.value = rows?.length ?? 0
      } else {
        if (!api.page) throw new Error(`${descriptor.name}: a paged list needs the page call`)
        const page = await api.page({ ...queryParams })
        list.value = page?.list ?? []
        total.value = page?.total ?? 0
      }
    } catch (error) {
      endedBy('加载', error)
    } finally {
      loading.value = false
    }
  }

  function handleQuery(): Promise<void> {
    queryParams.pageNo = 1
    return getList()
  }

  /** Every filter back to its initial value (date ranges included), then page 1. */
  function resetQuery(): Promise<void> {
    const initial = initialQuery(generic, options.parentId?.value)
    for (const key of descriptor.keepOnReset ?? []) initial[key] = queryParams[key]
    for (const key of Object.keys(queryParams)) {
      if (!(key in initial)) Reflect.deleteProperty(queryParams, key)
    }
    Object.assign(queryParams, initial)
    queryFormRef.value?.clearValidate()
    return handleQuery()
  }

  function openForm(type: FormType, id?: Id, ...extra: unknown[]): void {
    formRef.value?.open(type, id, ...extra)?.catch((error: unknown) => endedBy('打开表单', error))
  }

  /** Confirm, delete, report, reload; cancel or failure ends quietly. */
  async function handleDelete(id: Id): Promise<void> {
    try {
      await message.delConfirm(descriptor.actions?.deleteConfirm?.(id))
      await api.delete(id)
      message.success(t('common.delSuccess'))
      await getList()
    } catch (error) {
      endedBy('删除', error)
    }
  }

  function onSelectionChange(rows: RowType[]): void {
    selection.value = rows
  }

  /** Deletes the selected rows in one call; with none selected, says so and sends nothing. */
  async function handleDeleteBatch(): Promise<void> {
    if (selection.value.length === 0) {
      const emptyError = typeof descriptor.batchDelete === 'object' ? descriptor.batchDelete.emptyError : undefined
      if (emptyError) message.error(emptyError)
      else message.warning(t('common.delNoData'))
      return
    }
    try {
      if (!api.deleteList) throw new Error(`${descriptor.name}: batch delete needs the delete-list call`)
      await message.delConfirm()
      await api.deleteList(selection.value.map((row) => (row as Row)[rowKey] as Id))
      message.success(t('common.delSuccess'))
      await getList()
    } catch (error) {
      endedBy('批量删除', error)
    }
  }

  /** Confirm, export the current query, save the spreadsheet; a JSON reply is the server's error. */
  async function handleExport(): Promise<void> {
    try {
      if (!api.export) throw new Error(`${descriptor.name}: export needs the export call`)
      await message.exportConfirm()
      exportLoading.value = true
      const reply = await api.export({ ...queryParams })
      if (isEnvelope(reply)) {
        // The server answered with an error instead of the file; the HTTP client showed failures
        // it knows, and this is what is left to say.
        message.error(reply.msg || t('sys.api.errorMessage'))
        return
      }
      download.excel(reply, `${descriptor.name}.xls`)
    } catch (error) {
      endedBy('导出', error)
    } finally {
      exportLoading.value = false
    }
  }

  const statusField = descriptor.statusSwitch?.field ?? 'status'
  const nameField = descriptor.statusSwitch?.nameField ?? 'name'

  /** The switch shows enabled only for the enabled value; anything else counts as disabled. */
  function switchValue(row: RowType): number {
    const value = (row as Row)[statusField]
    const enabled = value !== null && value !== undefined && value !== '' && Number(value) === EnableStatus.ENABLE
    return enabled ? EnableStatus.ENABLE : EnableStatus.DISABLE
  }

  /**
   * Runs when the user toggles a row's switch (never on render): confirm naming the new state and
   * the record, update the status, reload (unless the page says not to). Resolves false, leaving the switch as it was, on cancel
   * or failure.
   */
  async function handleStatusChange(row: RowType): Promise<boolean> {
    const next = switchValue(row) === EnableStatus.ENABLE ? EnableStatus.DISABLE : EnableStatus.ENABLE
    const text = next === EnableStatus.ENABLE ? '启用' : '停用'
    try {
      if (!api.updateStatus) throw new Error(`${descriptor.name}: the switch needs the update-status call`)
      const name = String((row as Row)[nameField] ?? '')
      await message.confirm(descriptor.statusSwitch?.confirmText?.(text, name) ?? `确认要"${text}""${name}"吗？`)
      await api.updateStatus((row as Row)[rowKey] as Id, next)
      message.success(`${text}成功`)
      ;(row as Row)[statusField] = next
      if (descriptor.statusSwitch?.reload !== false) await getList()
      return true
    } catch (error) {
      endedBy('修改状态', error)
      return false
    }
  }

  /** Opens or folds every row of a tree table by building the table anew. */
  async function toggleExpandAll(): Promise<void> {
    refreshTable.value = false
    isExpandAll.value = !isExpandAll.value
    await nextTick()
    refreshTable.value = true
  }

  if (options.parentId) {
    watch(options.parentId, (parentId) => {
      if (!descriptor.embedded) return
      queryParams[descriptor.embedded.field] = parentId
      void handleQuery()
    })
  }

  return {
    loading,
    total,
    list,
    queryParams,
    queryFormRef,
    exportLoading,
    formRef,
    selection,
    isExpandAll,
    refreshTable,
    getList,
    handleQuery,
    resetQuery,
    openForm,
    handleDelete,
    handleDeleteBatch,
    onSelectionChange,
    handleExport,
    switchValue,
    handleStatusChange,
    toggleExpandAll,
  }
}

export type CrudList = ReturnType<typeof useCrudList>

// What every CRM detail page does: read the record's id from the route (or the embedding page), load the record and its
// operation log, and close its own tab when opened without an id.

import type { Ref } from 'vue'
import { onMounted, ref } from 'vue'
import { useRoute, useRouter } from 'vue-router'

import type { OperateLogVO } from '@/api/crm/operateLog'
import { getOperateLogPage } from '@/api/crm/operateLog'
import { useMessage } from '@/hooks/web/useMessage'

import { closeDetail } from './closeDetail'

export interface CrmDetailOptions<T> {
  bizType: number
  load: (id: number) => Promise<T>
  /** Warning when the route names no record, e.g. "参数错误，产品不能为空！". */
  missingId: string
  /** The record's id given by the embedding page (a process instance showing its business record); else the route's. */
  id?: number | string
  /** The list that closing the page opens (the customer page opens the customers); else the last page still open. */
  listName?: string
}

export function useCrmDetail<T extends object>(options: CrmDetailOptions<T>) {
  const route = useRoute()
  const router = useRouter()
  const id = Number(options.id ?? route.params.id) || undefined
  const record = ref<T>() as Ref<T | undefined>
  const logList = ref<OperateLogVO[]>([])
  const loading = ref(false)

  /** The record, then its log; failures have been shown by the HTTP client. */
  async function reload(): Promise<void> {
    if (id === undefined) return
    loading.value = true
    try {
      record.value = await options.load(id)
      logList.value = (await getOperateLogPage({ bizType: options.bizType, bizId: id }))?.list ?? []
    } catch (error) {
      console.warn('[详情] 加载未完成:', error instanceof Error ? error.message : error)
    } finally {
      loading.value = false
    }
  }

  /** Removes the tab; with a list's route name, opens that list. */
  function close(listName = options.listName): void {
    closeDetail(route, router, listName)
  }

  onMounted(() => {
    if (id === undefined) {
      useMessage().warning(options.missingId)
      close()
      return
    }
    void reload()
  })

  return { id, record, logList, loading, reload, close }
}

// A page of records shown inside a detail page (a customer's contacts, a contact's opportunities,
// a record's follow-ups): the query, the rows, loading and reloading from page 1.

import type { Ref } from 'vue'
import { reactive, ref } from 'vue'

import type { PageParam, PageResult } from '@/api/crud'

/** `load` answers undefined when there is nothing to list (a kind without such records). */
export function useEmbeddedPage<T>(load: (page: PageParam) => Promise<PageResult<T>> | undefined) {
  const list = ref([]) as Ref<T[]>
  const total = ref(0)
  const loading = ref(false)
  const query = reactive<PageParam>({ pageNo: 1, pageSize: 10 })

  async function getList(): Promise<void> {
    const request = load({ pageNo: query.pageNo, pageSize: query.pageSize })
    if (!request) {
      list.value = []
      total.value = 0
      return
    }
    loading.value = true
    try {
      const page = await request
      list.value = page?.list ?? []
      total.value = page?.total ?? 0
    } catch (error) {
      console.warn('[列表] 加载未完成:', error instanceof Error ? error.message : error)
    } finally {
      loading.value = false
    }
  }

  function reload(): Promise<void> {
    query.pageNo = 1
    return getList()
  }

  return { list, total, loading, query, getList, reload }
}

// The list of a picker dialog: one page of rows for its filters, searched from page 1 and reset to
// the filters' blank values.

import type { Ref } from 'vue'
import { reactive, ref } from 'vue'

import type { PageResult } from '@/api/crud'

export function usePickerPage<Row, Filters extends object>(fetch: (query: object) => Promise<PageResult<Row>>, blank: () => Filters) {
  const loading = ref(false)
  const total = ref(0)
  const rows = ref<Row[]>([]) as Ref<Row[]>
  const query = reactive({ pageNo: 1, pageSize: 10, ...blank() })

  async function getList(): Promise<void> {
    loading.value = true
    try {
      const page = await fetch(query)
      rows.value = page.list
      total.value = page.total
    } finally {
      loading.value = false
    }
  }

  function handleQuery(): Promise<void> {
    query.pageNo = 1
    return getList()
  }

  function resetQuery(): Promise<void> {
    Object.assign(query, blank())
    return handleQuery()
  }

  return { loading, total, rows, query, getList, handleQuery, resetQuery }
}

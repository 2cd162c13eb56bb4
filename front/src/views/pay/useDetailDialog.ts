// The detail dialogs of the payment records: opened for a record, read from the server.

import { ref } from 'vue'
import type { Ref } from 'vue'

export function useDetailDialog<Detail extends object>(what: string, load: (id: number) => Promise<Detail>) {
  const visible = ref(false)
  const loading = ref(false)
  const detail = ref<Partial<Detail>>({}) as Ref<Partial<Detail>>

  async function open(id: number): Promise<void> {
    visible.value = true
    detail.value = {}
    loading.value = true
    try {
      detail.value = await load(id)
    } catch (error) {
      // The HTTP client has shown the server's message; the dialog stays empty.
      console.warn(`[${what}] 详情加载失败:`, error instanceof Error ? error.message : error)
    } finally {
      loading.value = false
    }
  }

  return { visible, loading, detail, open }
}

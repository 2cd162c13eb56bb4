import { onMounted, ref } from 'vue'

/**
 * One statistics tab's loading: `loadData` asks for the figures and applies them unless a later
 * call has been made meanwhile; the tab loads once when it is first shown (mounted).
 */
export function useStatisticsTab<T>(label: string, fetch: () => Promise<T>, apply: (data: T) => void) {
  const loading = ref(false)
  let latest = 0

  async function loadData(): Promise<void> {
    const call = ++latest
    loading.value = true
    try {
      const data = await fetch()
      if (call === latest) apply(data)
    } catch (error: unknown) {
      // The request client has shown the server's message; the figures shown stay as they were.
      console.warn(`[CRM 统计] ${label}加载失败:`, error)
    } finally {
      if (call === latest) loading.value = false
    }
  }

  onMounted(loadData)
  return { loading, loadData }
}

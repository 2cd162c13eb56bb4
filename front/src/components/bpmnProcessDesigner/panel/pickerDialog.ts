// A dialog listing one page of enabled library entries to choose from.
import { reactive } from 'vue'

export interface PickerDialog<T> {
  visible: boolean
  loading: boolean
  list: T[]
  total: number
  pageNo: number
  pageSize: number
  load: () => Promise<void>
  open: () => void
}

export function usePickerDialog<T>(
  fetchPage: (params: { pageNo: number; pageSize: number }) => Promise<{ list: T[]; total: number }>,
): PickerDialog<T> {
  const dialog = reactive({
    visible: false,
    loading: false,
    list: [] as T[],
    total: 0,
    pageNo: 1,
    pageSize: 10,
    async load(): Promise<void> {
      dialog.loading = true
      try {
        const page = await fetchPage({ pageNo: dialog.pageNo, pageSize: dialog.pageSize })
        dialog.list = page.list as never
        dialog.total = page.total
      } finally {
        dialog.loading = false
      }
    },
    open(): void {
      dialog.visible = true
      void dialog.load()
    },
  })
  return dialog as PickerDialog<T>
}

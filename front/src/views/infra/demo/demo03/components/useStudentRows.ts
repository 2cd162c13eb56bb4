// Sub-records that follow the student being edited: emptied whenever the student changes and loaded
// for a set student. A reply that arrives after the student changed again is dropped, so one
// student's rows never land in another student's form.

import type { Ref } from 'vue'
import { ref, watch } from 'vue'

import type { Id } from '@/api/crud'

export function useStudentRows<T>(studentId: Ref<Id | undefined>, empty: () => T, load: (studentId: Id) => Promise<T | null>) {
  const data = ref(empty()) as Ref<T>
  const loading = ref(false)
  let current = 0

  async function loadFor(id: Id, mine: number): Promise<void> {
    loading.value = true
    try {
      const loaded = await load(id)
      if (mine === current) data.value = loaded ?? empty()
    } catch (error) {
      // The request client has shown the server's message.
      console.warn('[学生子表] 加载失败:', error instanceof Error ? error.message : error)
    } finally {
      if (mine === current) loading.value = false
    }
  }

  watch(
    studentId,
    (id) => {
      current += 1
      data.value = empty()
      loading.value = false
      if (id !== undefined && id !== null) void loadFor(id, current)
    },
    { immediate: true },
  )

  return { data, loading }
}

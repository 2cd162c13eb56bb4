// Records a preview shows, read by the ids of its property: read again when the ids change, none
// and no request without ids, a failed read logged and shown as none.

import { ref, watch, type Ref } from 'vue'

export function useShownRecords<T>(ids: () => readonly number[] | undefined, load: (ids: number[]) => Promise<T[]>, what: string): Ref<T[]> {
  const records = ref<T[]>([]) as Ref<T[]>
  let asked = 0
  watch(
    () => [...(ids() ?? [])],
    async (current, previous) => {
      if (previous !== undefined && current.join() === previous.join()) return
      const turn = ++asked
      if (current.length === 0) {
        records.value = []
        return
      }
      try {
        const loaded = await load(current)
        if (turn === asked) records.value = loaded ?? []
      } catch (error) {
        console.error(`[装修] ${what}读取失败:`, error)
        if (turn === asked) records.value = []
      }
    },
    { immediate: true },
  )
  return records
}

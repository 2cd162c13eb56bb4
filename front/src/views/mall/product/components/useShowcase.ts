// The state of a showcase field: the rows it shows, read again by id when its value changes from
// outside, and the value and rows it emits after a choice or a removal.
import type { Ref } from 'vue'
import { ref, watch } from 'vue'

import type { Identified } from './pickState'
import { idsOfValue, needsReload, valueOfShown } from './showcase'
import type { ShowcaseValue } from './showcase'

export function useShowcase<Row extends Identified>(
  props: { modelValue?: ShowcaseValue; limit?: number },
  listByIds: (ids: number[]) => Promise<Row[]>,
  changed: (value: number | number[], rows: Row | Row[] | undefined) => void,
) {
  const shown = ref<Row[]>([]) as Ref<Row[]>

  watch(
    () => props.modelValue,
    async (value) => {
      const ids = idsOfValue(value)
      if (ids.length === 0) {
        shown.value = []
        return
      }
      if (needsReload(shown.value, ids)) shown.value = await listByIds(ids)
    },
    { immediate: true, deep: true },
  )

  function emitChange(): void {
    changed(valueOfShown(shown.value, props.limit), props.limit === 1 ? shown.value[0] : [...shown.value])
  }

  function choose(value: Row | Row[]): void {
    shown.value = Array.isArray(value) ? value : [value]
    emitChange()
  }

  function remove(index: number): void {
    shown.value.splice(index, 1)
    emitChange()
  }

  return { shown, choose, remove }
}

// The choice of a picker dialog: one row by its radio, handed over at once, or several by check
// boxes kept across pages and handed over with "确 定".
import type { Ref } from 'vue'
import { computed, ref } from 'vue'

import { headerState, toggled, withPage } from './pickState'
import type { Identified } from './pickState'

export function usePickChoice<Row extends Identified>(options: {
  multiple: () => boolean
  /** The rows of the page shown. */
  rows: Ref<Row[]>
  /** Lists the first page with blank filters. */
  reload: () => Promise<void>
  change: (value: Row | Row[]) => void
}) {
  const { multiple, rows, reload, change } = options
  const visible = ref(false)
  const checked = ref<Row[]>([]) as Ref<Row[]>
  const chosenId = ref<number>()
  const header = computed(() => headerState(checked.value, rows.value))

  /** Opens the dialog with the rows already chosen checked. */
  async function open(chosen: Row[] = []): Promise<void> {
    checked.value = [...chosen]
    chosenId.value = multiple() ? undefined : chosen[0]?.id
    visible.value = true
    await reload()
  }

  function onRowCheck(row: Row, on: boolean): void {
    checked.value = toggled(checked.value, row, on)
  }

  function onHeaderCheck(on: boolean): void {
    checked.value = withPage(checked.value, rows.value, on)
  }

  function choose(row: Row): void {
    chosenId.value = row.id
    change(row)
    visible.value = false
  }

  function confirm(): void {
    change([...checked.value])
    visible.value = false
  }

  return { visible, checked, chosenId, header, open, onRowCheck, onHeaderCheck, choose, confirm }
}

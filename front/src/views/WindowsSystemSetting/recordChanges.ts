import type { WatchSource } from 'vue'
import { watch } from 'vue'

/**
 * Calls `record` with every new value of a control, at the moment it changes; initial values are
 * never recorded. Synchronous, so records follow the order of the student's actions.
 */
export function recordChanges<T>(source: WatchSource<T>, record: (value: T) => void): void {
  watch(source, (value) => record(value), { flush: 'sync' })
}

export interface LabelledOption<V> {
  value: V
  label: string
}

/** The label shown for a value, or the value itself when no option has it. */
export function optionLabel<V>(options: readonly LabelledOption<V>[], value: V): string {
  return options.find((option) => option.value === value)?.label ?? String(value)
}

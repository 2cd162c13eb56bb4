export interface PieSlice {
  name: string
  value: number
}

/** The slice of members whose value was never recorded. */
export const UNKNOWN_SLICE = '未知'

/**
 * One slice per dictionary option plus "未知" for the null value, each valued by the matching
 * row's `userCount` (0 without a row).
 */
export function pieSlices<K extends string>(
  options: Array<{ label: string; value: unknown }>,
  rows: Array<Record<K, unknown> & { userCount: number }>,
  key: K,
): PieSlice[] {
  const countOf = (value: unknown): number =>
    rows.find((row) => (value === null ? row[key] === null || row[key] === undefined : String(row[key]) === String(value)))
      ?.userCount ?? 0
  return [
    ...options.map((option) => ({ name: option.label, value: countOf(option.value) })),
    { name: UNKNOWN_SLICE, value: countOf(null) },
  ]
}

/** A rose pie without labels, as the terminal and sex cards draw it. */
export function roseOptions(name: string, data: PieSlice[]) {
  return {
    tooltip: { trigger: 'item' as const, confine: true, formatter: '{a} <br/>{b} : {c} ({d}%)' },
    legend: { orient: 'vertical' as const, left: 'right' },
    series: [{ name, type: 'pie' as const, roseType: 'radius' as const, label: { show: false }, labelLine: { show: false }, data }],
  }
}

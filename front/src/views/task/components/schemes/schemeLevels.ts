// The difficulties of a scheme.

export const SCHEME_LEVELS = [
  { value: 3, label: '全部' },
  { value: 0, label: '简单' },
  { value: 1, label: '一般' },
  { value: 2, label: '困难' },
] as const

/** The difficulty's name; a value the list does not know is "未知". */
export function levelLabel(value: unknown): string {
  const text = value === null || value === undefined ? '' : String(value).trim()
  return SCHEME_LEVELS.find((level) => text !== '' && String(level.value) === text)?.label ?? '未知'
}

/** Points of a scheme: questions × points per question, a missing figure counting 0. */
export function subtotal(quNumbers: unknown, quScores: unknown): number {
  const count = Number(quNumbers ?? 0) || 0
  const each = Number(quScores ?? 0) || 0
  return count * each
}

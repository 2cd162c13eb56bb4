/** The keys of the order lists' combined search: one select in front of one input. */
export const KEYWORD_FIELDS = [
  { value: 'no', label: '订单号' },
  { value: 'userId', label: '用户UID' },
  { value: 'userNickname', label: '用户昵称' },
  { value: 'userMobile', label: '用户电话' },
] as const

export type KeywordField = (typeof KEYWORD_FIELDS)[number]['value']

/**
 * Puts the typed text into the query under the chosen key and removes the other three keys, so
 * that only one of them is ever sent; "用户UID" is sent as a number, an empty text sends nothing.
 */
export function applyKeyword(query: Record<string, unknown>, field: KeywordField, text: string | number | undefined): void {
  for (const key of KEYWORD_FIELDS) Reflect.deleteProperty(query, key.value)
  const typed = String(text ?? '').trim()
  if (typed === '') return
  if (field === 'userId') {
    const id = Number(typed)
    if (Number.isFinite(id)) query.userId = id
    return
  }
  query[field] = typed
}

/** The text the query holds for the chosen key. */
export function keywordOf(query: Record<string, unknown>, field: KeywordField): string {
  const value = query[field]
  return value === undefined || value === null ? '' : String(value)
}

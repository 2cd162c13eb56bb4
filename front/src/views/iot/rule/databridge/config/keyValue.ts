// The rows of the key-value editor and the object they stand for.

export interface KeyValueRow {
  key: string
  value: string
}

/** The rows of an object, in its order. */
export function objectToRows(value: Record<string, unknown> | undefined | null): KeyValueRow[] {
  return Object.entries(value ?? {}).map(([key, v]) => ({ key, value: v === undefined || v === null ? '' : String(v) }))
}

/** The object of the rows that have a key; a later row with the same key wins. */
export function rowsToObject(rows: readonly KeyValueRow[]): Record<string, string> {
  const result: Record<string, string> = {}
  for (const row of rows) if (row.key.trim() !== '') result[row.key] = row.value
  return result
}

// How many items a panel's list editor takes.

/** Whether one more item may be added: a limit of 0 (or less) means no limit. */
export function canAddItem(count: number, limit: number): boolean {
  return limit <= 0 || count < limit
}

/** The add button's tooltip once the limit is reached. */
export function limitText(limit: number): string {
  return `最多添加${limit}个`
}

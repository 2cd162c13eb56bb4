export const MIN_CUSTOM_SCALE = 100
export const MAX_CUSTOM_SCALE = 500

/** "应用" is offered only for a whole number from 100 to 500. */
export function isValidCustomScale(text: string): boolean {
  const trimmed = text.trim()
  if (!/^\d+$/.test(trimmed)) return false
  const value = Number(trimmed)
  return value >= MIN_CUSTOM_SCALE && value <= MAX_CUSTOM_SCALE
}

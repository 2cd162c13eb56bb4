// The answered-or-opened marks: question id → question id. Older data kept them as a list.

import { isRecord } from '@/utils/typeGuards'

export const CLICKED_BUTTONS_KEY = 'clickedButtons'

/** A list becomes id → id; an object keeps its entries (as text); anything else is empty. */
export function marksFrom(value: unknown): { marks: Record<string, string>; rewrite: boolean } {
  if (Array.isArray(value)) {
    const marks: Record<string, string> = {}
    for (const id of value) {
      if (typeof id === 'string' || typeof id === 'number') marks[String(id)] = String(id)
    }
    return { marks, rewrite: true }
  }
  if (isRecord(value)) {
    const marks: Record<string, string> = {}
    for (const [id, entry] of Object.entries(value)) marks[id] = String(entry)
    return { marks, rewrite: false }
  }
  return { marks: {}, rewrite: true }
}

/** The marks stored under `clickedButtons`; unreadable text counts as none. */
export function readStoredMarks(): { marks: Record<string, string>; rewrite: boolean } {
  const text = localStorage.getItem(CLICKED_BUTTONS_KEY)
  try {
    return marksFrom(text === null ? null : JSON.parse(text))
  } catch {
    console.warn('[考试] 已答标记无法读取，按无标记处理')
    return { marks: {}, rewrite: true }
  }
}

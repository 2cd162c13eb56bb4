// The draw modes of a task's papers and what saving one sends.

import type { PaperDrawUpdate } from '@/api/exam/taskPaper'

export const DRAW_MODES = [
  { value: 0, label: '固定' },
  { value: 1, label: 'AB卷' },
  { value: 2, label: '随机' },
  { value: 3, label: '自选' },
] as const

export type DrawMode = (typeof DRAW_MODES)[number]['value']

export interface DrawChoice {
  type?: DrawMode
  paperId?: string | number
  paperA?: string | number
  paperB?: string | number
}

function chosen(value: unknown): boolean {
  return value !== undefined && value !== null && value !== ''
}

/** The name of a draw mode; other values show nothing. */
export function drawModeLabel(value: unknown): string {
  return DRAW_MODES.find((mode) => chosen(value) && String(mode.value) === String(value))?.label ?? ''
}

/** "A卷"/"B卷"; other values show nothing. */
export function abLabel(value: unknown): string {
  const text = chosen(value) ? String(value) : ''
  return text === '0' ? 'A卷' : text === '1' ? 'B卷' : ''
}

/** A choice without the papers its mode does not use. */
export function keepForMode(choice: DrawChoice): DrawChoice {
  if (choice.type === 0) return { type: 0, paperId: choice.paperId }
  if (choice.type === 1) return { type: 1, paperA: choice.paperA, paperB: choice.paperB }
  return { type: choice.type }
}

/** What saving sends, or the warning that stops it (a missing paper before a repeated one). */
export function drawUpdates(choice: DrawChoice, taskId: string | number): { warning: string } | { updates: PaperDrawUpdate[] } {
  switch (choice.type) {
    case 0:
      if (!chosen(choice.paperId)) return { warning: '请选择试卷' }
      return { updates: [{ paperId: choice.paperId, rollUp: 0, taskId }] }
    case 1:
      if (!chosen(choice.paperA) || !chosen(choice.paperB)) return { warning: '请选择试卷A和试卷B' }
      if (String(choice.paperA) === String(choice.paperB)) return { warning: '试卷A和试卷B不能相同' }
      return {
        updates: [
          { paperId: choice.paperA, rollUp: 1, isAb: 0, taskId },
          { paperId: choice.paperB, rollUp: 1, isAb: 1, taskId },
        ],
      }
    case 2:
    case 3:
      return { updates: [{ rollUp: choice.type, taskId }] }
    default:
      return { warning: '请选择抽卷方式' }
  }
}

/** "试卷数目": a positive whole number without a leading zero. */
export const PAPER_COUNT_PATTERN = /^[1-9]\d*$/

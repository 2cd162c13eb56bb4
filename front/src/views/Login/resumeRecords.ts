// Reading what the server and the local judge say about an unfinished exam.

import { isRecord } from '@/utils/typeGuards'

/** The task and paper of an unfinished exam. */
export interface UnfinishedExam {
  taskId: string
  paperId: string
}

const NOTHING_UNFINISHED = '0'
const STATUS_SEPARATOR = '_'
const STATUS_PARTS = 3

/**
 * The unfinished exam named by the server's status "<user id>_<task id>_<paper id>"; null for
 * "0" and for anything that is not exactly three non-empty parts, so that a garbled status can
 * never start a resume with a wrong task or paper.
 */
export function parseResumeStatus(status: unknown): UnfinishedExam | null {
  if (typeof status !== 'string' || status === NOTHING_UNFINISHED) return null
  const parts = status.split(STATUS_SEPARATOR)
  if (parts.length !== STATUS_PARTS || parts.some((part) => part.trim() === '')) {
    console.warn('[续考] 未完成考试状态格式不符，按无未完成考试处理:', status)
    return null
  }
  return { taskId: parts[1]!, paperId: parts[2]! }
}

function isId(value: unknown): value is string | number {
  return (typeof value === 'string' && value !== '') || (typeof value === 'number' && Number.isFinite(value))
}

/** A map of ids to ids with every entry as text; entries that are not ids are left out. */
function textMap(record: Record<string, unknown>): Record<string, string> {
  const map: Record<string, string> = {}
  for (const [key, value] of Object.entries(record)) {
    if (isId(value)) map[key] = String(value)
  }
  return map
}

/**
 * The opened-question marks the judge reports: a list of question ids becomes the map id → id
 * the exam store keeps; a map is taken as it is. Nothing (or anything else) is no marks.
 */
export function normaliseMarks(reply: unknown): Record<string, string> {
  if (Array.isArray(reply)) {
    const map: Record<string, string> = {}
    for (const id of reply) {
      if (isId(id)) map[String(id)] = String(id)
    }
    return map
  }
  if (isRecord(reply)) return textMap(reply)
  if (reply !== null && reply !== undefined) {
    console.warn('[续考] 已答标记格式不符，按无标记处理:', reply)
  }
  return {}
}

/** The recorded choices: question id → answer id; empty when the judge has none. */
export function normaliseChoices(reply: unknown): Record<string, string> {
  return isRecord(reply) ? textMap(reply) : {}
}

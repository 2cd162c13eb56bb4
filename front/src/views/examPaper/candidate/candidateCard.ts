// The candidate card as rows of (label, value), in the one order every page shows them.
import { isRecord } from '@/utils/typeGuards'
import type { CandidateCard } from '@/views/examPaper/workspace/types'

export interface CandidateRow {
  label: string
  value: string
}

const SESSION_LABEL = '考试场次'

const ROWS: ReadonlyArray<readonly [string, keyof CandidateCard]> = [
  ['姓名', 'nickName'],
  ['学校', 'schoolName'],
  [SESSION_LABEL, 'batch'],
  ['准考证号', 'userName'],
  ['身份证号', 'sfz'],
  ['试卷名称', 'taskName'],
  ['试卷总分', 'paperScore'],
  ['题目数量', 'queNum'],
  ['考试时长', 'answerTime'],
]

function text(value: unknown): string {
  return typeof value === 'string' || typeof value === 'number' ? String(value) : ''
}

/** The card's rows; "考试场次" only when the card names a session. */
export function candidateRows(card: unknown): CandidateRow[] {
  const record = isRecord(card) ? card : {}
  return ROWS.map(([label, field]) => ({ label, value: text(record[field]) })).filter(
    (row) => row.label !== SESSION_LABEL || row.value !== '',
  )
}

/** Only the rows that have a value, in the card's order. */
export function filledCandidateRows(card: unknown): CandidateRow[] {
  return candidateRows(card).filter((row) => row.value !== '')
}

/** One field of the card as text; empty when the card or the field is missing. */
export function cardField(card: unknown, key: keyof CandidateCard): string {
  return isRecord(card) ? text(card[key]) : ''
}

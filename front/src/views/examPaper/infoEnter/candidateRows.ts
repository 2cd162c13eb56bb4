// The candidate card as the rows the entry page shows, in their fixed order.
import type { CandidateCard } from '@/views/examPaper/workspace/types'
import { isRecord } from '@/utils/typeGuards'

export interface CandidateRow {
  label: string
  value: string
}

const ROWS: ReadonlyArray<readonly [string, keyof CandidateCard]> = [
  ['姓名', 'nickName'],
  ['学校', 'schoolName'],
  ['考试场次', 'batch'],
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
    (row) => row.label !== '考试场次' || row.value !== '',
  )
}

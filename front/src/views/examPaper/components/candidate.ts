// The candidate as the exam page's header shows them: photo and the card's rows.

import type { CandidateCard } from '@/views/examPaper/workspace/types'

import femalePhoto from './avatars/female.svg'
import malePhoto from './avatars/male.svg'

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

/** The rows that have a value, in the card's order. */
export function candidateRows(card: unknown): CandidateRow[] {
  if (typeof card !== 'object' || card === null || Array.isArray(card)) return []
  const record = card as CandidateCard
  return ROWS.map(([label, key]) => ({ label, value: text(record[key]) })).filter(
    (row) => row.value !== '',
  )
}

/** The user's avatar, else the built-in picture by `sex` ("0" female, "1" male). */
export function candidatePhoto(avatar: unknown, sex: unknown): string {
  if (typeof avatar === 'string' && avatar !== '') return avatar
  return String(sex) === '0' ? femalePhoto : malePhoto
}

export function cardField(card: unknown, key: keyof CandidateCard): string {
  if (typeof card !== 'object' || card === null || Array.isArray(card)) return ''
  return text((card as CandidateCard)[key])
}

import { toChineseNumeral } from './chineseNumeral'
import type {
  ExamQuestion,
  PreparedQuestion,
  QuestionSection,
  SchemeRecord,
} from './types'

const CHOICE_TYPE = '选择题'

interface SchemeGroup {
  schemeIds: Set<string>
  first: SchemeRecord
  subtotalScore: number
  quNumbers: number
  sort: number
}

/** Leading digits as an integer ("2.5" is 2); unreadable is 0. */
function leadingInteger(value: unknown): number {
  const parsed = Number.parseInt(String(value ?? ''), 10)
  return Number.isNaN(parsed) ? 0 : parsed
}

function numberOrZero(value: unknown): number {
  if (value === null || value === undefined || value === '') return 0
  const parsed = Number(value)
  return Number.isNaN(parsed) ? 0 : parsed
}

function groupSchemes(schemes: readonly SchemeRecord[]): SchemeGroup[] {
  const groups = new Map<string, SchemeGroup>()
  for (const row of schemes) {
    const key = JSON.stringify([row.spName ?? null, row.quTitle ?? null])
    const group = groups.get(key)
    if (group === undefined) {
      groups.set(key, {
        schemeIds: new Set([row.schemeId]),
        first: row,
        subtotalScore: leadingInteger(row.subtotalScore),
        quNumbers: numberOrZero(row.quNumbers),
        sort: numberOrZero(row.sort),
      })
    } else {
      group.schemeIds.add(row.schemeId)
      group.subtotalScore += leadingInteger(row.subtotalScore)
      group.quNumbers += numberOrZero(row.quNumbers)
      group.sort = Math.min(group.sort, numberOrZero(row.sort))
    }
  }
  return [...groups.values()]
}

/** The heading of section `position` (from 1), e.g. "一、单选题（选择题，共20分）". */
export function sectionTitle(position: number, quTitle: string, spName: string, score: number) {
  const kind = spName === CHOICE_TYPE ? '选择题' : '操作题'
  return `${toChineseNumeral(position)}、${quTitle}（${kind}，共${score}分）`
}

/**
 * Numbered sections built from the scheme rows (rows of the same type and heading form one
 * section, wherever they stand) and the question list with each question's choice options.
 */
export function processPaperData(
  questions: readonly ExamQuestion[],
  schemes: readonly SchemeRecord[],
): { questionSections: QuestionSection[]; examQuestionList: PreparedQuestion[] } {
  // Array.prototype.sort is stable, so groups with equal sort keep their first-seen order.
  const groups = groupSchemes(schemes).sort((a, b) => a.sort - b.sort)
  const questionSections = groups.map((group, index) => ({
    name: group.first.schemeId,
    title: sectionTitle(
      index + 1,
      String(group.first.quTitle ?? ''),
      String(group.first.spName ?? ''),
      group.subtotalScore,
    ),
    count: group.quNumbers,
    quScores: group.first.quScores ?? '',
    questions: questions.filter(
      (question) => question.schemeId !== undefined && group.schemeIds.has(question.schemeId),
    ),
  }))
  const examQuestionList = questions.map((question) => ({
    ...question,
    options: (question.answerList ?? []).map((answer) => ({
      value: answer.answerId,
      text: answer.content,
    })),
  }))
  return { questionSections, examQuestionList }
}

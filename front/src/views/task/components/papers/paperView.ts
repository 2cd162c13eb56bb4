// A paper's questions as the teacher reads them: grouped by type in a fixed order, each group
// headed by its scheme's points, options lettered in their own order.

import type { PaperAnswer, PaperDetail, PaperQuestion } from '@/api/exam/taskPaper'

/** Types shown first, in this order; every other type follows in order of first appearance. */
const LEADING_TYPES = ['选择题', '多选题', '判断题', '编程题']
const PROGRAMMING = '编程题'
const UNNAMED = '其他'

export interface ViewOption {
  letter: string
  content: string
  right: boolean
}

export interface ViewQuestion {
  number: number
  content: string
  programming: boolean
  analysis: string
  /** Lines of the test cases of a programming question. */
  cases: string[]
  options: ViewOption[]
}

export interface ViewGroup {
  name: string
  heading: string
  questions: ViewQuestion[]
}

function oneDecimal(value: unknown): string {
  const number = Number(value ?? 0)
  return (Number.isFinite(number) ? number : 0).toFixed(1)
}

function bySort(a: PaperAnswer, b: PaperAnswer): number {
  return (Number(a.sort ?? 0) || 0) - (Number(b.sort ?? 0) || 0)
}

function viewQuestion(question: PaperQuestion, number: number, programming: boolean): ViewQuestion {
  const answers = [...(question.answerList ?? [])]
  return {
    number,
    content: question.content ?? '',
    programming,
    analysis: question.analysis ?? '',
    cases: programming
      ? answers.map(
          (answer, index) =>
            ` 测试用例 ${index + 1}：输入: ${answer.contentIn ?? ''} | 输出: ${answer.content ?? ''} | 占比: ${answer.scoreRate ?? ''}% `,
        )
      : [],
    options: programming
      ? []
      : answers.sort(bySort).map((answer, index) => ({
          letter: String.fromCharCode(65 + index),
          content: answer.content ?? '',
          right: String(answer.isRight ?? '') === '0',
        })),
  }
}

export function paperGroups(detail: PaperDetail | null | undefined): ViewGroup[] {
  const byType = new Map<string, PaperQuestion[]>()
  for (const question of detail?.examQuestionList ?? []) {
    const name = question.subjectName || UNNAMED
    if (!byType.has(name)) byType.set(name, [])
    byType.get(name)!.push(question)
  }
  const names = [...byType.keys()]
  const ordered = [...LEADING_TYPES.filter((name) => byType.has(name)), ...names.filter((name) => !LEADING_TYPES.includes(name))]
  const schemes = detail?.educationPaperSchemeList ?? []
  return ordered.map((name) => {
    const scheme = schemes.find((row) => row.spName === name)
    const suffix = scheme ? ` （每小题 ${oneDecimal(scheme.quScores)} 分，共 ${oneDecimal(scheme.subtotalScore)} 分） ` : ''
    const programming = name === PROGRAMMING
    return {
      name,
      heading: name + suffix,
      questions: byType.get(name)!.map((question, index) => viewQuestion(question, index + 1, programming)),
    }
  })
}

// How a wrong question reads in the table and the details: its text with the options of a choice
// question, without HTML, and whether its answer is a file to download.

import type { WrongQuestion } from '@/api/exam/wrongBook'

export const NO_CONTENT = '无内容'
export const SHORT_LENGTH = 50
const CHOICE_MARKS = ['选择', '单选', '多选']
const OPTION_LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'
const FILE_MARKS = ['/', '.pdf', '.doc', '.docx', '.jpg', '.png', '.jpeg']

export function isChoiceQuestion(record: WrongQuestion): boolean {
  const type = record.subjectName ?? ''
  return CHOICE_MARKS.some((mark) => type.includes(mark))
}

/** The option texts; a list given as JSON text is parsed first (unreadable text: no options). */
export function optionContents(answerList: WrongQuestion['answerList']): string[] {
  let list: unknown = answerList
  if (typeof answerList === 'string') {
    try {
      list = JSON.parse(answerList)
    } catch (error) {
      console.warn('[错题集] 选项不是有效的 JSON:', error)
      return []
    }
  }
  if (!Array.isArray(list)) return []
  return list.map((option: unknown) =>
    typeof option === 'object' && option !== null && 'content' in option
      ? String((option as { content: unknown }).content ?? '')
      : '',
  )
}

function optionLetter(index: number): string {
  return OPTION_LETTERS[index] ?? String(index + 1)
}

/** The full text: the question, the options of a choice question, all HTML tags removed. */
export function fullContentText(record: WrongQuestion): string {
  let text = record.contentText || record.content || NO_CONTENT
  const options = isChoiceQuestion(record) ? optionContents(record.answerList) : []
  if (options.length > 0) {
    const lines = options.map((content, index) => `${optionLetter(index)}. ${content}`)
    text += `\n\n选项：\n${lines.join('\n')}`
  }
  return text.replace(/<[^>]*>/g, '')
}

/** One line of at most 50 characters, "..." marking a cut. */
export function shortContentText(full: string): string {
  const line = full.replace(/\r?\n/g, ' ')
  const characters = Array.from(line)
  return characters.length > SHORT_LENGTH
    ? `${characters.slice(0, SHORT_LENGTH).join('')}...`
    : line
}

export function isLongContent(full: string): boolean {
  return Array.from(full.replace(/\r?\n/g, ' ')).length > SHORT_LENGTH
}

/** An answer that is the address of a file rather than the answer's text. */
export function isDownloadableAnswer(answer: unknown): answer is string {
  if (typeof answer !== 'string' || answer === '') return false
  return answer.startsWith('http') || FILE_MARKS.some((mark) => answer.includes(mark))
}

export type AnswerCell = { kind: 'text'; text: string } | { kind: 'download'; url: string }

/** The "标准答案" cell: choice answers as text, file addresses as a download link. */
export function answerCell(record: WrongQuestion): AnswerCell {
  const answer = record.answer
  if (!isChoiceQuestion(record) && isDownloadableAnswer(answer)) return { kind: 'download', url: answer }
  return { kind: 'text', text: answer || '/' }
}

// Paper text: the question list written out as plain text, that text turned into HTML for the
// paper-information page and the score details, and the environment check's verdict.
// Callers render every HTML result of this module through the application's sanitiser.

import { useExamStore } from '@/store/modules/exam'
import { isRecord } from '@/utils/typeGuards'

import { processPaperData } from './workspace/paperModel'
import type { ExamQuestion, SchemeRecord } from './workspace/types'

export const NO_DATA_TEXT = '暂无数据'
export const NO_QUESTIONS_TEXT = '暂无试题数据'
export const ALL_PASS = 'allPass'

const CHOICE_SUBJECT = '选择题'
const OPTION_LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'
const QUESTION_MARKER = /题目\s*\d+\s*:/
const OPTIONS_MARKER = '答案选项:'
const CONTENT_MARKER = '内容:'

/** Text safe to place inside HTML: "&", "<", ">" and quotes as entities. */
export function escapeHtml(text: string): string {
  return text
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;')
    .replace(/'/g, '&#39;')
}

function escapeForPre(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
}

/** A question's body as text with line breaks: paragraphs and breaks kept, other tags gone. */
function bodyText(raw: string): string {
  return raw
    .replace(CONTENT_MARKER, '')
    .replace(/<p>/g, '')
    .replace(/<\/p>|<br>/g, '\n')
    .replace(/<[^>]*>/g, '')
    .replace(/\n{2,}/g, '\n')
    .trim()
}

/** "A. x B. y" as bold letter marks, each with its text, one per line. */
function optionsHtml(raw: string): string {
  return raw
    .split(/(?=[A-Z]\.)/)
    .filter((part) => /^[A-Z]\./.test(part))
    .map((part) => `<b>${part.slice(0, 2)}</b> ${part.slice(2).trim()}`)
    .join('<br>')
}

function questionBlock(piece: string, position: number): string {
  const cut = piece.indexOf(OPTIONS_MARKER)
  const body = bodyText(cut < 0 ? piece : piece.slice(0, cut))
  const options = cut < 0 ? '' : optionsHtml(piece.slice(cut + OPTIONS_MARKER.length))
  return (
    '<div style="margin-bottom:24px;">' +
    `<div style="font-weight:bold;font-size:16px;">题目${position}：</div>` +
    `<div style="margin:8px 0;padding-left:16px;white-space:pre-wrap;">${body}</div>` +
    `<div style="padding-left:16px;">${options}</div>` +
    '</div>'
  )
}

/**
 * Paper text as HTML: one block per "题目 N:" marker, with its body and bold option letters; a
 * text without markers is shown whole in a pre-formatted block.
 */
export function formatWarnInfo(text: unknown): string {
  if (typeof text !== 'string' || text === '') return NO_DATA_TEXT
  const pieces = text.split(new RegExp(QUESTION_MARKER, 'g')).filter((piece) => piece.trim() !== '')
  if (!QUESTION_MARKER.test(text) || pieces.length === 0) {
    return `<pre style="white-space:pre-wrap;">${escapeForPre(text)}</pre>`
  }
  return pieces.map((piece, index) => questionBlock(piece, index + 1)).join('<hr>')
}

function textOf(value: unknown): string {
  return typeof value === 'string' || typeof value === 'number' ? String(value) : ''
}

function questionText(question: ExamQuestion, position: number): string {
  let text = `题目 ${position}:\n内容: ${textOf(question.content).trim()}\n`
  if (question.subjectName === CHOICE_SUBJECT) {
    const options = (Array.isArray(question.answerList) ? question.answerList : []).map(
      (option, index) =>
        `${OPTION_LETTERS[index] ?? String(index + 1)}. ${textOf(isRecord(option) ? option.content : '')}`,
    )
    text += `${OPTIONS_MARKER}\n${options.join('\n')}\n`
  }
  return text
}

function sectionOrder(questions: ExamQuestion[], schemes: readonly SchemeRecord[]): ExamQuestion[] {
  const ordered = processPaperData(questions, schemes).questionSections.flatMap(
    (section) => section.questions,
  )
  return ordered.length === 0 ? questions : ordered
}

/**
 * The question list (a list, or its JSON text) as paper text in section order; a text that is
 * not a JSON list is returned as it is.
 */
export function formatExamQuestions(
  list: unknown,
  schemes: readonly SchemeRecord[] = useExamStore().educationPaperSchemeList,
): string {
  let questions: unknown = list
  if (typeof list === 'string') {
    try {
      questions = JSON.parse(list)
    } catch {
      return list
    }
    if (!Array.isArray(questions)) return list
  }
  if (!Array.isArray(questions) || questions.length === 0) return NO_QUESTIONS_TEXT
  let ordered: ExamQuestion[]
  try {
    ordered = sectionOrder(questions as ExamQuestion[], schemes)
  } catch (error) {
    console.error('[paperText] 试题分组失败:', error)
    return NO_QUESTIONS_TEXT
  }
  return ordered.map((question, index) => questionText(question, index + 1)).join('\n')
}

/** The paper text of `showExamPaper`, whether it holds text or (after score details) a list. */
export function paperTextHtml(paper: unknown): string {
  if (Array.isArray(paper)) return formatWarnInfo(formatExamQuestions(paper))
  return formatWarnInfo(paper)
}

export class AppCheckReplyError extends Error {
  constructor(message: string) {
    super(message)
    this.name = 'AppCheckReplyError'
  }
}

/**
 * The environment check's verdict: "allPass" when no entry reports "False", else the HTML line
 * naming the missing programs (names escaped: they come from the PC, not from us).
 */
export function formatAppCheckResult(data: string): typeof ALL_PASS | string {
  let entries: unknown
  try {
    entries = JSON.parse(data)
  } catch {
    throw new AppCheckReplyError('环境检测结果无法识别')
  }
  if (!Array.isArray(entries)) throw new AppCheckReplyError('环境检测结果不是列表')
  const missing = entries
    .filter((entry): entry is string => typeof entry === 'string')
    .map((entry) => {
      const colon = entry.lastIndexOf(':')
      return colon < 0 ? null : { name: entry.slice(0, colon), state: entry.slice(colon + 1) }
    })
    .filter((entry) => entry !== null && entry.state === 'False')
    .map((entry) => escapeHtml(entry!.name))
  if (missing.length === 0) return ALL_PASS
  return `<span style="color:red;">未安装：${missing.join('、')}</span>`
}

// Answers of the simulated applications (browser settings, mail), recorded with the local judge.
//
//   type DummySubject = 'windows网络设置' | '邮箱'
//   type DummyAnswerValue = string | number | boolean
//   type DummyAnswerRequest  (the record below; exported here)
//   buildDummyAnswerRequest(subject, key, value): DummyAnswerRequest
//     - key   → `edgeAnswerKeys` as given (the mail window passes its full "email_<category>_<key>")
//     - value → `edgeAnswerValues`: true/false become "true"/"false", texts and numbers stay as they are
//     - throws WrongQuestionError when the main window's current question is not of `subject`
//     - throws DummyAnswerContextError when no signed-in student is known
//   postDummyAnswer(subject, key, value): Promise<DummyAnswerRequest>
//     - resolves with the request once the judge took it
//     - rejects with WrongQuestionError / DummyAnswerContextError (nothing posted) or
//       DummyAnswerPostError (the judge refused it, or gave no answer within DUMMY_ANSWER_TIMEOUT_MS)
//
// Everything is read from local storage at the moment of the answer: the student may have moved to
// another question in the main window while this window stayed open.

import { saveDummyAnswer } from '@/api/exam/judge'
import type { DummyApplication } from '@/api/exam/judge'
import { readCachedPermissionInfo } from '@/utils/permissionInfo'
import { getTemporaryId } from '@/utils/temporaryId'
import { isRecord } from '@/utils/typeGuards'

export type DummySubject = 'windows网络设置' | '邮箱'
export type DummyAnswerValue = string | number | boolean

/** The answer record both simulated applications post (a type alias, so it is a plain record). */
export type DummyAnswerRequest = {
  stuId: string
  paperId: string
  /** currentFilePath + "\\<subject>\\" + currentQuestionQuNum */
  filePath: string
  questionId: string
  edgeAnswerKeys: string
  /** Booleans already turned into "true" / "false". */
  edgeAnswerValues: string | number
  schoolName: string
  /** Only when the attempt has one. */
  temporaryId?: string
}

/** Judge operation of each simulated application's subject. */
const APPLICATION_OF: Record<DummySubject, DummyApplication> = {
  windows网络设置: 'Edge',
  邮箱: 'Email',
}

/** The question-context keys the exam page writes whenever the student changes question. */
export const QUESTION_CONTEXT_KEYS = {
  questionId: 'currentQuestionId',
  filePath: 'currentFilePath',
  quNum: 'currentQuestionQuNum',
} as const

/** A judge that has not answered by then is reported as failed, so the student learns of it. */
export const DUMMY_ANSWER_TIMEOUT_MS = 10_000

const PAPER_KEY = 'selectedPaper'
const QUESTION_LIST_KEY = 'examQuestionList'
const SCHOOL_KEY = 'examServerName'

/** The main window shows a question of another subject (or none): the answer is not recorded. */
export class WrongQuestionError extends Error {
  constructor(readonly subject: DummySubject) {
    super(`当前题目不是“${subject}”题，本次操作未记录。请回到主窗口选中本题后再操作。`)
    this.name = 'WrongQuestionError'
  }
}

/** The answer cannot be attributed to a student: nothing is posted. */
export class DummyAnswerContextError extends Error {
  constructor(message: string) {
    super(message)
    this.name = 'DummyAnswerContextError'
  }
}

/** The judge did not take the answer. */
export class DummyAnswerPostError extends Error {
  constructor(cause: unknown) {
    const reason = cause instanceof Error ? cause.message : String(cause)
    super(`作答未能记录到本机评分服务（${reason}）`, { cause })
    this.name = 'DummyAnswerPostError'
  }
}

export function answerValueText(value: DummyAnswerValue): string | number {
  return typeof value === 'boolean' ? String(value) : value
}

function subjectOfStoredQuestion(questionId: string): string | undefined {
  const text = localStorage.getItem(QUESTION_LIST_KEY)
  if (text === null) return undefined
  let list: unknown
  try {
    list = JSON.parse(text)
  } catch {
    return undefined
  }
  if (!Array.isArray(list)) return undefined
  const question: unknown = list.find((entry) => isRecord(entry) && String(entry.quId) === questionId)
  return isRecord(question) && typeof question.subjectName === 'string'
    ? question.subjectName
    : undefined
}

function signedInStudentId(): string {
  const id = readCachedPermissionInfo()?.user.id
  if (id === undefined || id === null || id === 0 || String(id) === '') {
    throw new DummyAnswerContextError('未找到登录的考生信息，作答无法记录，请回到主窗口重新登录')
  }
  return String(id)
}

/** The paper id as the exam store keeps it. */
function storedPaperId(): string {
  return localStorage.getItem(PAPER_KEY) ?? ''
}

export function buildDummyAnswerRequest(
  subject: DummySubject,
  key: string,
  value: DummyAnswerValue,
): DummyAnswerRequest {
  const questionId = localStorage.getItem(QUESTION_CONTEXT_KEYS.questionId)
  if (questionId === null || questionId === '' || subjectOfStoredQuestion(questionId) !== subject) {
    throw new WrongQuestionError(subject)
  }
  const folder = localStorage.getItem(QUESTION_CONTEXT_KEYS.filePath) ?? ''
  const quNum = localStorage.getItem(QUESTION_CONTEXT_KEYS.quNum) ?? ''
  const request: DummyAnswerRequest = {
    stuId: signedInStudentId(),
    paperId: storedPaperId(),
    filePath: `${folder}\\${subject}\\${quNum}`,
    questionId,
    edgeAnswerKeys: key,
    edgeAnswerValues: answerValueText(value),
    schoolName: localStorage.getItem(SCHOOL_KEY) ?? '',
  }
  const temporaryId = getTemporaryId()
  if (temporaryId !== null) request.temporaryId = temporaryId
  return request
}

export async function postDummyAnswer(
  subject: DummySubject,
  key: string,
  value: DummyAnswerValue,
): Promise<DummyAnswerRequest> {
  const request = buildDummyAnswerRequest(subject, key, value)
  let timer: ReturnType<typeof setTimeout> | undefined
  const silence = new Promise<never>((_, reject) => {
    timer = setTimeout(
      () => reject(new Error(`${DUMMY_ANSWER_TIMEOUT_MS / 1000} 秒内无应答`)),
      DUMMY_ANSWER_TIMEOUT_MS,
    )
  })
  try {
    await Promise.race([saveDummyAnswer(APPLICATION_OF[subject], request), silence])
  } catch (error) {
    throw new DummyAnswerPostError(error)
  } finally {
    clearTimeout(timer)
  }
  return request
}

// The local judging service on this PC: records answers and opened questions, judges them and
// reports the score. Its own HTTP instance with Basic authentication; the password is a setting
// of the installation, never part of the bundle.

import axios from 'axios'
import type { AxiosError } from 'axios'

import { hostSetting } from '@/host'
import { getTemporaryId } from '@/utils/temporaryId'
import { isRecord } from '@/utils/typeGuards'

export const JUDGE_PORT = 48082
export const JUDGE_BASE_URL = `http://127.0.0.1:${JUDGE_PORT}`
const JUDGE_USER = 'exam'

/** A failed call of the judge: its text and status only (the request's headers hold the secret). */
export class JudgeRequestError extends Error {
  constructor(
    message: string,
    readonly status: number | undefined,
  ) {
    super(message)
    this.name = 'JudgeRequestError'
  }
}

function basicAuthorization(): string {
  const password = hostSetting('judgePassword')
  if (password === undefined || password === '') {
    throw new JudgeRequestError('本机评分服务的密码未配置 (安装设置 judgePassword)', undefined)
  }
  const bytes = new TextEncoder().encode(`${JUDGE_USER}:${password}`)
  return `Basic ${btoa(String.fromCharCode(...bytes))}`
}

export const judgeClient = axios.create({ baseURL: JUDGE_BASE_URL, withCredentials: false })

judgeClient.interceptors.request.use((config) => {
  config.headers.set('Content-Type', 'application/json')
  config.headers.set('Authorization', basicAuthorization())
  return config
})

judgeClient.interceptors.response.use(undefined, (error: unknown) => {
  const axiosError = error as Partial<AxiosError>
  const where = `${axiosError.config?.method?.toUpperCase() ?? ''} ${axiosError.config?.url ?? ''}`
  const message = error instanceof Error ? error.message : String(error)
  console.error(`[judge] ${where.trim()} 失败: ${message}`)
  return Promise.reject(new JudgeRequestError(message, axiosError.response?.status))
})

function dataOf(reply: unknown): unknown {
  return isRecord(reply) ? reply.data : undefined
}

async function judgePost(path: string, body: unknown): Promise<unknown> {
  return dataOf((await judgeClient.post(path, body)).data)
}

/** What the judge's `data` says once it has written a record. */
export const JUDGE_RECORDED = 'success'

/**
 * Posts a record and resolves only when the judge's reply says it was written: the judge also
 * answers a refused record with status 200 (and a message), so the status alone proves nothing.
 */
async function judgeRecord(path: string, body: unknown): Promise<void> {
  const reply: unknown = (await judgeClient.post(path, body)).data
  if (dataOf(reply) === JUDGE_RECORDED) return
  const said = isRecord(reply) && typeof reply.msg === 'string' && reply.msg !== '' ? reply.msg : null
  const message = `本机评分服务未确认保存${said === null ? '' : `: ${said}`}`
  console.error(`[judge] POST ${path} 失败: ${message}`)
  throw new JudgeRequestError(message, undefined)
}

/** `body` with the attempt's temporary id added, when one is set. */
function withTemporaryId<T extends object>(body: T): T & { temporaryId?: string } {
  const temporaryId = getTemporaryId()
  return temporaryId === null ? body : { ...body, temporaryId }
}

export interface ChoiceAnswerRequest {
  /** The workspace root. */
  filePath: string
  paperId: string
  stuId: string
  questionId: string
  choiceAnswerId: string
}

export interface JudgeRequest {
  filePath: string
  paperId: string
  stuId: string
  /** The school name (`examServerName`). */
  schoolName: string
}

export interface RecordQuery {
  filePath: string
  stuId: string
  paperId: string
}

/** Answer record of a simulated application (browser settings or mail). */
export type DummyAnswerRequest = Record<string, unknown>

export type DummyApplication = 'Edge' | 'Email'

export function saveSelectQuestion(answer: ChoiceAnswerRequest): Promise<void> {
  return judgeRecord('/exam/auto/judgementForChoiceToJson', withTemporaryId(answer))
}

/** Marks a question opened; this record carries no temporary id. */
export function judgementForButtonToJson(
  question: Omit<ChoiceAnswerRequest, 'choiceAnswerId'>,
): Promise<void> {
  return judgeRecord('/exam/auto/judgementForButtonToJson', {
    ...question,
    choiceAnswerId: question.questionId,
  })
}

export function saveDummyAnswer(
  application: DummyApplication,
  answer: DummyAnswerRequest,
): Promise<void> {
  return judgeRecord(`/exam/auto/judgementFor${application}DummyToJson`, withTemporaryId(answer))
}

export function judgementForMysqlFile(request: JudgeRequest): Promise<unknown> {
  return judgePost('/exam/auto/judgementForMysqlFile', withTemporaryId(request))
}

/** Judges every question of one type; `type` is the suffix of the type's judging request. */
export async function judgeQuestionType(type: string, request: JudgeRequest): Promise<unknown> {
  if (!/^[A-Za-z]+$/.test(type)) throw new JudgeRequestError(`未知的评分类型: ${type}`, undefined)
  return await judgePost(`/exam/auto/judgementFor${type}`, withTemporaryId(request))
}

/** The total score of the attempt. */
export async function getStuSource(query: Omit<JudgeRequest, 'filePath'>): Promise<unknown> {
  const reply = await judgeClient.get('/exam/auto/getStuSource', { params: withTemporaryId(query) })
  return dataOf(reply.data)
}

/** Closes the database connections of the paper's tables; the body is the bare list. */
export function deleteMysql(tableNames: readonly string[]): Promise<unknown> {
  return judgePost('/exam/auto/delMysqlConnect', [...tableNames])
}

/** Recorded choices on a resume: question id → answer id. */
export function getChoiceInfo(query: RecordQuery): Promise<unknown> {
  return judgePost('/exam/info/getChoiceInfo', query)
}

/** Opened questions on a resume: a list of ids, or a map id → id. */
export function getButtonInfo(query: RecordQuery): Promise<unknown> {
  return judgePost('/exam/info/getButtonInfo', query)
}

export function getDummyInfo(application: DummyApplication, query: RecordQuery): Promise<unknown> {
  return judgePost(`/exam/info/get${application}DummyInfo`, query)
}

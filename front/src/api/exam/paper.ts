// The student's task and paper lists and the paper calls of the exam server.

import { request } from '@/config/axios'
import type {
  CandidateCard,
  ExamQuestion,
  ExamSession,
  PaperParams,
  SchemeRecord,
} from '@/views/examPaper/workspace/types'

/** A task of the student's list for one exam mode. */
export interface TaskRow {
  taskId: string
  taskName?: string
  taskSpecialty?: string
  /** Times trained. */
  count?: number | string
  score?: number | string | null
  /** "0" 待考, "1" 考试中, "2" 完成. */
  status?: string
  /** "0" when the task has several papers; any other value: a single paper. */
  isOne?: string
  [field: string]: unknown
}

/** A paper of a task. */
export interface PaperRow {
  paperId: string
  taskId: string
  /** Paper number. */
  num?: string | number
  [field: string]: unknown
}

export interface PageResult<T> {
  list: T[]
  total: number
}

/** What the server sends of a paper, which the client keeps in the exam store. */
export interface PaperContent {
  taskId?: string
  examQuestionList: ExamQuestion[]
  educationPaperSchemeList: SchemeRecord[]
  stuInfoPaper: CandidateCard
  educationPaperParam: PaperParams
  educationPaperSession?: ExamSession | null
}

/** Everything the client keeps when a paper is loaded. */
export interface PaperBundle extends PaperContent {
  paperId: string
  [field: string]: unknown
}

export interface TaskListQuery {
  pageNo: number
  pageSize: number
  /** The exam mode. */
  taskType: number
  status: number
}

export interface PaperListQuery {
  taskId: string
  pageNo: number
  pageSize: number
}

export function getSelfTrainingList(params: TaskListQuery): Promise<PageResult<TaskRow>> {
  return request.get({ url: '/exam/task/stulist', params })
}

export function getPaperPracticeList(params: PaperListQuery): Promise<PageResult<PaperRow>> {
  return request.get({ url: '/exam/paper/stulist', params })
}

export function getExamPaperList(paperId: string): Promise<PaperBundle> {
  return request.get({ url: '/exam/qu/getPaper', params: { paperId } })
}

/** The bundle of a task's only paper. */
export function getExamPaperListIsOne(taskId: string): Promise<PaperBundle> {
  return request.get({ url: '/exam/task/getPaperBytaskId', params: { taskId } })
}

/** A paper drawn from the task; the server names the parameter in lower case. */
export function getRandomExamPaper(taskid: string): Promise<PaperBundle> {
  return request.get({ url: '/exam/paper/stuInfoPaper', params: { taskid } })
}

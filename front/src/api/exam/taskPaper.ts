// The papers of a task as the teacher manages them: generating, listing, the draw mode, a paper's
// questions.

import { request } from '@/config/axios'
import type { SchemeRecord } from '@/api/exam/scheme'

/** A generated paper of a task. */
export interface PaperRecord {
  paperId: string | number
  taskId?: string | number
  /** Times used. */
  counts?: number | string
  /** Draw mode: "0" 固定, "1" AB卷, "2" 随机, "3" 自选. */
  rollUp?: string | number | null
  /** "0" A卷, "1" B卷. */
  isAb?: string | number | null
  /** "0" enabled. */
  status?: string | number
  [field: string]: unknown
}

export interface PaperAnswer {
  answerId?: string | number
  content?: string
  contentIn?: string
  scoreRate?: string | number
  /** "0" marks a correct option. */
  isRight?: string | number
  sort?: string | number
}

export interface PaperQuestion {
  quId?: string | number
  subjectName?: string
  content?: string
  analysis?: string
  answerList?: PaperAnswer[]
  [field: string]: unknown
}

export interface PaperDetail {
  examQuestionList?: PaperQuestion[]
  educationPaperSchemeList?: SchemeRecord[]
}

/** What the draw-mode dialog sends for one paper, or for the task alone (随机, 自选). */
export interface PaperDrawUpdate {
  paperId?: string | number
  rollUp: number
  isAb?: number
  taskId: string | number
}

export const PaperApi = {
  pagePapers: (params: { pageNo: number; pageSize: number; taskId: string | number; paperId?: string; status?: string }) =>
    request.get<{ list?: PaperRecord[]; total?: number } | null>({ url: '/exam/paper/list', params }),
  /** Generates `num` papers from the task's schemes; a GET that is never sent twice on its own. */
  addPaper: (params: { num: string; taskid: string | number; taskSpecialty?: string }) =>
    request.get<string>({ url: '/exam/paper/add', params }),
  deletePaper: (paperId: string | number) => request.delete<unknown>({ url: `/exam/paper/${paperId}` }),
  getPaperDetailByTaskId: (paperId: string | number) =>
    request.get<PaperDetail | null>({ url: '/exam/qu/getPaper', params: { paperId } }),
  /** The task's paper ids. */
  getPaperList: (taskId: string | number) =>
    request.get<Array<string | number> | null>({ url: '/exam/paper/getPaperByTaskId', params: { taskId } }),
  updatePaper: (data: PaperDrawUpdate) => request.post<unknown>({ url: '/exam/paper/update', data }),
  updatePaperStatus: (data: { paperId: string | number; status: string }) =>
    request.put<unknown>({ url: '/exam/paper/updatePaperStatus', data }),
}

// Paper schemes of a task and the question bank's figures the scheme dialog offers.

import { request } from '@/config/axios'

/** One scheme row: how many questions of a type, from which points, at which difficulty. */
export interface SchemeRecord {
  schemeId?: string | number
  taskId?: string | number
  taskSpecialty?: string
  spName?: string
  /** 0 简单, 1 一般, 2 困难, 3 全部: sent as a number, read back as text. */
  quLevel?: number | string
  /** Keywords joined by ",". */
  keywords?: string
  /** Chosen knowledge-point ids joined by ",". */
  pointNames?: string
  quNumbers?: number | string
  quScores?: number | string
  subtotalScore?: number | string
  [field: string]: unknown
}

/** A knowledge point as the server lists them: flat, linked by `parentId`. */
export interface KnowledgePointRow {
  spId: string | number
  spName: string
  parentId?: string | number | null
  orderNum?: number | string | null
}

export interface QuestionCountQuery {
  taskSpecialty: string
  pointIds: Array<string | number>
  spName: string
  quLevel: number
  keyword: string[]
}

export const SchemeApi = {
  pageSchemes: (params: { pageNo: number; pageSize: number; taskId: string | number; spName?: string }) =>
    request.get<SchemeRecord[] | null>({ url: '/exam/scheme/list', params }),
  createScheme: (data: SchemeRecord) => request.post<unknown>({ url: '/exam/scheme', data }),
  updateScheme: (data: SchemeRecord) => request.put<unknown>({ url: '/exam/scheme', data }),
  deleteScheme: (schemeId: string | number) => request.delete<unknown>({ url: `/exam/scheme/${schemeId}` }),
  /** The question-type names. */
  getCourseList: () => request.get<string[] | null>({ url: '/exam/task/getCourse' }),
  getKeywordList: () => request.get<string[] | null>({ url: '/exam/task/getKeywords' }),
  /** The specialty's knowledge points: a list, or an object whose `data` is the list. */
  getPointList: (name: string) =>
    request.get<KnowledgePointRow[] | { data?: KnowledgePointRow[] } | null>({
      url: '/exam/task/getPoints',
      params: { name },
    }),
  /** How many questions of the bank meet the conditions. */
  getQuestionCount: (data: QuestionCountQuery) =>
    request.post<number | string | null>({ url: '/exam/task/getQuestionCount', data }),
}

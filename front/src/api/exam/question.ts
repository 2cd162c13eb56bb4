// The question bank of the console: the paged list, one question, its editors' saves, status,
// deletion, and the specialty › course › subject tree that filters the list.

import { request } from '@/config/axios'

import type { Id, PageResult } from '@/api/crud'
import { crudApi } from '@/api/crud'

/** A question as the list shows it and the editor saves it. */
export interface QuestionRecord {
  id?: number
  quId?: number
  chapteridDictText: string
  spName: string
  /** 0 简单, 1 一般, 2 困难. */
  quLevel: number | undefined
  /** 0 enabled, 1 disabled. */
  status: number
  specialtyName: string
  quBankName: string
  subjectName: string
  /** Knowledge-point ids joined by ",". */
  pointIds: string
  pointNames?: string
  keywords: string
  content: string
  analysis: string
  nickname?: string
  audit?: string
  resource?: string
  type?: string
  version?: string
  createTime?: number
}

export interface QuestionQuery {
  pageNo: number
  pageSize: number
  specialtyName: string
  courseName: string
  subjectName: string
  [filter: string]: unknown
}

/** A node of the specialty tree: depth 1 specialty, 2 course, 3 subject. */
export interface SpecialtyRow {
  id: number
  name: string
  parentId: number
}

export interface KnowledgePoint {
  spId: number
  spName: string
  parentId: number
  orderNum?: number
}

const entity = crudApi<QuestionRecord>('/exam/question')

export const QuestionApi = {
  ...entity,
  /** The bank reads its pages from GET /exam/question/list. */
  page: (params: object) => request.get<PageResult<QuestionRecord>>({ url: '/exam/question/list', params }),
  getQuestion: (id: Id) => entity.get(id),
  /** Knowledge points of a specialty, for the editor. */
  points: (specialtyName: string) =>
    request.get<KnowledgePoint[]>({ url: '/exam/question/points', params: { specialtyName } }),
  /** The specialty tree's rows. */
  specialties: () => request.get<SpecialtyRow[]>({ url: '/system/user/getSpeciatListByUser' }),
}

// The wrong-answer book's calls of the exam server.

import { request } from '@/config/axios'

/** A node of the specialty tree; `parentId` 0 at the top. */
export interface SpecialtyRow {
  id: number | string
  name: string
  parentId: number | string
  [field: string]: unknown
}

/** A question the student answered wrongly; the server names some fields in two ways. */
export interface WrongQuestion {
  id?: number | string
  subjectName?: string
  subject_name?: string
  taskName?: string
  contentText?: string
  content?: string
  /** JSON text or a list of options. */
  answerList?: string | { content?: string }[] | null
  /** The answer text, or the address of an answer file. */
  answer?: string | null
  errorNumber?: number | string
  specialtyName?: string
  specialty_name?: string
  specialtyId?: number | string
  specialty_id?: number | string
  subjectId?: number | string
  subject_id?: number | string
  courseName?: string
  chapteridDictText?: string
  pointNames?: string
  createTime?: number | string
  analysis?: string
  imageUrl?: string
  videoUrl?: string
  [field: string]: unknown
}

/** The specialties of the signed-in user. */
export function getSpecialtListByUser(): Promise<unknown> {
  return request.get({ url: '/system/user/getSpecialtListByUser' })
}

export const ErrorQuestionApi = {
  /** All wrong questions of the user. */
  getErrorQuestionList(userId: number | string): Promise<unknown> {
    return request.get({ url: `/exam/error_question/list/${encodeURIComponent(String(userId))}` })
  },
}

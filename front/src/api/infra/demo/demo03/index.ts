// The students of the master/sub-table demonstrations (normal, inner and erp layouts) with their
// courses and their class.

import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

export interface Demo03CourseVO {
  id?: number
  studentId?: number
  name: string
  score?: number | string
  createTime?: number
}

export interface Demo03GradeVO {
  id?: number
  studentId?: number
  name: string
  teacher: string
  createTime?: number
}

export interface Demo03StudentVO {
  id?: number
  name: string
  /** `SYSTEM_USER_SEX`. */
  sex?: number
  /** Milliseconds. */
  birthday?: number
  /** Rich text. */
  description: string
  createTime?: number
  /** Sent with the student by the normal and inner layouts. */
  demo03Courses?: Demo03CourseVO[]
  demo03Grade?: Demo03GradeVO
}

const STUDENT_PREFIX = '/infra/demo03-student'

export const Demo03StudentApi = crudApi<Demo03StudentVO>(STUDENT_PREFIX)

/** The erp layout edits courses and classes on their own. */
export const Demo03CourseApi = crudApi<Demo03CourseVO>(`${STUDENT_PREFIX}/demo03-course`)
export const Demo03GradeApi = crudApi<Demo03GradeVO>(`${STUDENT_PREFIX}/demo03-grade`)

export const getDemo03CourseListByStudentId = (studentId: Id) =>
  request.get<Demo03CourseVO[]>({ url: `${STUDENT_PREFIX}/demo03-course/list-by-student-id`, params: { studentId } })

/** The student's class; null when the student has none. */
export const getDemo03GradeByStudentId = (studentId: Id) =>
  request.get<Demo03GradeVO | null>({ url: `${STUDENT_PREFIX}/demo03-grade/get-by-student-id`, params: { studentId } })

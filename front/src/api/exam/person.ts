// The candidates of a task (the students who sit it) and their exam sessions, as the teacher
// manages them in the task wizard's "人员设置".

import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

type Id = string | number

/** A student who sits the task. */
export interface CandidateRow {
  /** The student's user id. */
  id: Id
  username: string
  nickname: string
  className: string
  /** Batch of the session the student is given, if any. */
  batch?: string
}

/** A student as the picker lists them. */
export interface StudentRow {
  id: Id
  username: string
  nickname: string
  className: string
  /** 0 enabled. */
  status: number | string
  createTime: number | string
}

/** What the student picker asks for; `sessionId` empty when students are added to the task only. */
export interface StudentQuery {
  pageNo: number
  pageSize: number
  className: string
  nickname: string
  username: string
  mobile: string
  status: number | undefined
  deptId: Id | undefined
  /** Students are the users of type "2". */
  userType: string
  createTime: string[]
  taskId: Id
  sessionId: Id | ''
  startTime: string | null
  endTime: string | null
}

/** Students given to a task, and to one of its sessions when `sessionId` is set. */
export interface AssignmentRecord {
  studentIds: Id[]
  sessionId: Id | ''
  taskId: Id
  batch: string
}

export const PersonApi = {
  pagePersons: (params: { pageNo: number; pageSize: number; taskId: Id }) =>
    request.get<PageResult<CandidateRow> | null>({ url: '/exam/person/getList', params }),
  removePersons: (data: { studentIds: Id[]; taskId: Id }) => request.delete<unknown>({ url: '/exam/person/removeTaskStu', data }),
  getSessionStuBySearch: (params: StudentQuery) =>
    request.get<PageResult<StudentRow> | null>({ url: '/exam/person/getSessionStuBySearch', params }),
  setSessionStu: (data: AssignmentRecord) => request.post<unknown>({ url: '/exam/person/setSessionStu', data }),
  getSessionStu: (params: { pageNo: number; pageSize: number; status: string; taskId: Id; sessionId: Id }) =>
    request.get<{ list?: CandidateRow[] } | null>({ url: '/exam/person/getSessionStu', params }),
  removeSessionStu: (data: AssignmentRecord) => request.delete<unknown>({ url: '/exam/person/removeSessionStu', data }),
  /** The console's user export, narrowed by the picker's query: the file, or the server's refusal. */
  exportStudents: (params: StudentQuery) => request.download({ url: '/system/user/export', params }),
}

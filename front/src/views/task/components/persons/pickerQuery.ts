// What the student picker sends and says: its query from the filters and the session it assigns
// to, and the texts of its confirm box and success toast.

import type { AssignmentRecord, StudentQuery } from '@/api/exam/person'

type Id = string | number

/** Students are the console's users of this type (the picker never lists other users). */
export const STUDENT_USER_TYPE = '2'

/** The picker's filters as the teacher sets them. */
export interface PickerFilters {
  username: string
  className: string
  status: number | undefined
  /** Two "YYYY-MM-DD HH:mm:ss" texts, or empty. */
  createTime: string[]
}

/** The session students are given; empty when they are only added to the task. */
export interface PickerTarget {
  sessionId: Id | ''
  batch: string
}

export const NO_SESSION: PickerTarget = { sessionId: '', batch: '' }

export function emptyFilters(): PickerFilters {
  return { username: '', className: '', status: undefined, createTime: [] }
}

export function studentQuery(filters: PickerFilters, page: { pageNo: number; pageSize: number }, taskId: Id, target: PickerTarget): StudentQuery {
  const [startTime, endTime] = filters.createTime
  return {
    ...page,
    className: filters.className,
    nickname: '',
    username: filters.username,
    mobile: '',
    status: filters.status,
    deptId: undefined,
    userType: STUDENT_USER_TYPE,
    createTime: [...filters.createTime],
    taskId,
    sessionId: target.sessionId,
    startTime: startTime || null,
    endTime: endTime || null,
  }
}

export function assignment(studentIds: Id[], taskId: Id, target: PickerTarget): AssignmentRecord {
  return { studentIds: [...studentIds], sessionId: target.sessionId, taskId, batch: target.batch }
}

export const assignConfirmText = (count: number): string => `已选中 ${count} 个学生，是否确认分配？`

export const assignedText = (count: number): string => `成功分配 ${count} 个学生`

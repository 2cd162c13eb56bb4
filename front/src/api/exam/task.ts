// The teacher's exam tasks: list, create, edit, status, delete, templates, and the look-ups the
// task's paper schemes choose from.

import { request } from '@/config/axios'

import type { PageResult } from '@/api/crud'

/** A console task type: "1" 正式考试, "2" 高考模式, "0" 练习任务. */
export type ConsoleTaskType = '0' | '1' | '2'

/** A task as the console lists and saves it; "0" means yes (template) and enabled (status). */
export interface TaskRecord {
  taskId?: string
  taskName: string
  taskSpecialty: string
  taskType: ConsoleTaskType
  /** Dictionary sys_yes_no ("0" 是); the dialog's radios send the option as a number. */
  isTemplate: string | number | undefined
  /** Dictionary sys_common_status_other ("0" enabled). */
  status: string | number | undefined
  createTime?: number
  updateTime: string
  updateBy: string
  deptId: string
  userId: string
}

export interface TaskQuery {
  pageNo: number
  pageSize: number
  taskType: ConsoleTaskType
  taskName?: string
  status?: string | number
  isTemplate?: string
  createTime?: string[]
}

/** A knowledge point of a specialty, as the server lists them (flat). */
export interface KnowledgePointRow {
  spId: number | string
  spName: string
  parentId: number | string
  orderNum?: number
}

export interface QuestionCountQuery {
  taskSpecialty: string
  pointIds: Array<number | string>
  spName: string
  quLevel: number
  keyword: string[]
}

export const pageTasks = (params: TaskQuery) =>
  request.get<PageResult<TaskRecord>>({ url: '/exam/task/stulist', params })

/** Resolves with the server's message text. */
export const addTask = (data: TaskRecord) => request.post<string>({ url: '/exam/task', data })

/** Resolves with the server's message text. */
export const updateTask = (data: TaskRecord) => request.put<string>({ url: '/exam/task', data })

export const deleteTask = (taskId: string) => request.delete<unknown>({ url: `/exam/del/task/${encodeURIComponent(taskId)}` })

export const deleteTasks = (taskIds: string[]) =>
  request.delete<unknown>({ url: `/exam/task/${taskIds.map(encodeURIComponent).join(',')}` })

export const updateTaskStatus = (taskId: string, status: string) =>
  request.put<unknown>({ url: '/exam/task/updateTaskStatus', data: { taskId, status } })

/** Names of the specialties a task may belong to. */
export const getSpecialtyList = () => request.get<string[]>({ url: '/exam/task/getSpeciality' })

/** Copies the chosen parts ("1".."5") of a template task; resolves with the server's message. */
export const submitSelection = (taskId: string, options: string[]) =>
  request.post<string>({ url: '/exam/task/submitSelection', data: { taskId, options } })

/** Question types a scheme can draw. */
export const getCourseList = () => request.get<string[]>({ url: '/exam/task/getCourse' })

export const getKeywordList = () => request.get<string[]>({ url: '/exam/task/getKeywords' })

/** Knowledge points of a specialty: a list, or an object whose `data` is the list. */
export const getPointList = (name: string) =>
  request.get<KnowledgePointRow[] | { data: KnowledgePointRow[] }>({ url: '/exam/task/getPoints', params: { name } })

/** How many enabled questions of the bank match. */
export const getQuestionCount = (data: QuestionCountQuery) =>
  request.post<number>({ url: '/exam/task/getQuestionCount', data })

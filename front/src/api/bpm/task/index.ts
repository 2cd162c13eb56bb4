// Tasks: the three task lists, an instance's past tasks and return targets, and the operations
// an approver performs on a running task.
import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'
import type { ProcessInstanceVO, UserBrief } from '@/api/bpm/processInstance'

/** `TaskStatusEnum`: NOT_START -1, WAIT 0, RUNNING 1, APPROVE 2, REJECT 3, CANCEL 4, RETURN 5, APPROVING 7. */
export interface TaskVO {
  id: Id
  name: string
  status: number
  reason?: string
  createTime: number
  endTime?: number
  durationInMillis?: number
  assigneeUser?: UserBrief
  ownerUser?: UserBrief
  processInstanceId: Id
  processInstance?: Pick<ProcessInstanceVO, 'id' | 'name' | 'summary' | 'startUser' | 'startTime'>
  formId?: Id
  formConf?: string
  formFields?: string[]
  formVariables?: Record<string, unknown>
}

export interface ReturnTargetVO {
  taskDefinitionKey: string
  name: string
}

export const getTaskTodoPage = (params: object) =>
  request.get<PageResult<TaskVO>>({ url: '/bpm/task/todo-page', params })

export const getTaskDonePage = (params: object) =>
  request.get<PageResult<TaskVO>>({ url: '/bpm/task/done-page', params })

export const getTaskManagerPage = (params: object) =>
  request.get<PageResult<TaskVO>>({ url: '/bpm/task/manager-page', params })

export const getTaskListByProcessInstanceId = (processInstanceId: Id) =>
  request.get<TaskVO[]>({ url: '/bpm/task/list-by-process-instance-id', params: { processInstanceId } })

/** The nodes a task may be returned to. */
export const getTaskListByReturn = (id: Id) =>
  request.get<ReturnTargetVO[]>({ url: '/bpm/task/list-by-return', params: { id } })

export const approveTask = (data: {
  id: Id
  reason: string
  variables?: Record<string, unknown>
  nextAssignees?: Record<string, number[]>
  signPicUrl?: string
}) => request.put<boolean>({ url: '/bpm/task/approve', data })

export const rejectTask = (data: { id: Id; reason: string }) =>
  request.put<boolean>({ url: '/bpm/task/reject', data })

export const transferTask = (data: { id: Id; reason: string; assigneeUserId: number }) =>
  request.put<boolean>({ url: '/bpm/task/transfer', data })

export const delegateTask = (data: { id: Id; reason: string; delegateUserId: number }) =>
  request.put<boolean>({ url: '/bpm/task/delegate', data })

/** Adds signers before ("before") or after ("after") the task's own approval. */
export const signCreateTask = (data: { id: Id; type: 'before' | 'after'; reason: string; userIds: number[] }) =>
  request.put<boolean>({ url: '/bpm/task/create-sign', data })

/** Removes an added signer's task. */
export const signDeleteTask = (data: { id: Id; reason: string }) =>
  request.delete<boolean>({ url: '/bpm/task/delete-sign', data })

export const returnTask = (data: { id: Id; reason: string; targetTaskDefinitionKey: string }) =>
  request.put<boolean>({ url: '/bpm/task/return', data })

export const copyTask = (data: { id: Id; reason: string; copyUserIds: number[] }) =>
  request.put<boolean>({ url: '/bpm/task/copy', data })

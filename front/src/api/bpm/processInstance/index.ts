// Process instances: starting, the approval detail and path previews, the model view of an
// instance, cancelling, and the lists of instances and copies.
import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'
import type { ProcessDefinitionVO } from '@/api/bpm/definition'

export interface UserBrief {
  id: number
  nickname: string
  avatar?: string | null
  deptName?: string
}

/** `BpmProcessInstanceStatus`: NOT_START -1, RUNNING 1, APPROVE 2, REJECT 3, CANCEL 4. */
export interface ProcessInstanceVO {
  id: Id
  name: string
  summary?: Array<{ key: string; value: string }>
  category?: string
  categoryName?: string
  status: number
  businessKey?: string
  startUser?: UserBrief
  startTime: number
  endTime?: number
  durationInMillis?: number
  tasks?: Array<{ id: Id; name: string; assigneeUser?: UserBrief }>
  processDefinitionId: Id
  processDefinition?: ProcessDefinitionVO
  formVariables?: Record<string, unknown>
}

/** A task as a node of the timeline shows it. */
export interface ActivityNodeTask {
  id: Id
  status: number
  reason?: string
  signPicUrl?: string
  assigneeUser?: UserBrief
  ownerUser?: UserBrief
}

/** A node of the approval path; `status` is a `TaskStatusEnum` value. */
export interface ActivityNode {
  id: string
  name: string
  nodeType: number
  status: number
  startTime?: number
  endTime?: number
  candidateStrategy?: number
  candidateUsers?: UserBrief[]
  tasks?: ActivityNodeTask[]
  processInstanceId?: Id
}

/** The signed-in user's running task of an instance, with what its node allows. */
export interface TodoTaskVO {
  id: Id
  name: string
  status: number
  nodeType: number
  reasonRequire: boolean
  signEnable: boolean
  formId?: Id
  formName?: string
  formConf?: string
  formFields?: string[]
  formVariables?: Record<string, unknown>
  /** `OperationButtonType` value → label and switch. */
  buttonsSetting?: Record<number, { displayName: string; enable: boolean }>
  children?: Array<{ id: Id; assigneeUser?: UserBrief; ownerUser?: UserBrief }>
}

export interface ApprovalDetailVO {
  processInstance?: ProcessInstanceVO
  processDefinition?: ProcessDefinitionVO
  activityNodes: ActivityNode[]
  /** Form field → "1" read, "2" write, "3" hidden. */
  formFieldsPermission: Record<string, string>
  /** null when the signed-in user holds no task of the instance. */
  todoTask?: TodoTaskVO | null
}

/** What an instance's diagram marks. */
export interface BpmnModelViewVO {
  bpmnXml?: string | null
  simpleModel?: unknown
  tasks: unknown[]
  processInstance: ProcessInstanceVO
  rejectedTaskActivityIds: string[]
  unfinishedTaskActivityIds: string[]
  finishedTaskActivityIds: string[]
  finishedSequenceFlowActivityIds: string[]
}

export interface CopyVO {
  id: Id
  processInstanceId: Id
  processInstanceName: string
  summary?: Array<{ key: string; value: string }>
  startUser?: UserBrief
  processInstanceStartTime: number
  activityId?: string
  activityName?: string
  /** Absent when the process itself copied. */
  createUser?: UserBrief
  reason?: string
  createTime: number
}

export const getProcessInstanceMyPage = (params: object) =>
  request.get<PageResult<ProcessInstanceVO>>({ url: '/bpm/process-instance/my-page', params })

export const getProcessInstanceManagerPage = (params: object) =>
  request.get<PageResult<ProcessInstanceVO>>({ url: '/bpm/process-instance/manager-page', params })

export const getProcessInstanceCopyPage = (params: object) =>
  request.get<PageResult<CopyVO>>({ url: '/bpm/process-instance/copy/page', params })

export const getProcessInstance = (id: Id) =>
  request.get<ProcessInstanceVO | null>({ url: '/bpm/process-instance/get', params: { id } })

/** Starts an instance; answers its id. */
export const createProcessInstance = (data: {
  processDefinitionId: Id
  variables: Record<string, unknown>
  startUserSelectAssignees?: Record<string, number[]>
}) => request.post<Id>({ url: '/bpm/process-instance/create', data })

export const cancelProcessInstanceByStartUser = (id: Id, reason: string) =>
  request.delete<boolean>({ url: '/bpm/process-instance/cancel-by-start-user', data: { id, reason } })

export const cancelProcessInstanceByAdmin = (id: Id, reason: string) =>
  request.delete<boolean>({ url: '/bpm/process-instance/cancel-by-admin', data: { id, reason } })

/**
 * The path and the signed-in user's task: {processDefinitionId, activityId "StartUserNode",
 * processVariablesStr} before starting, {processInstanceId, activityId, taskId} for an instance.
 */
export const getApprovalDetail = (params: object) =>
  request.get<ApprovalDetailVO | null>({ url: '/bpm/process-instance/get-approval-detail', params })

/** The approval nodes after a task for the given values {processInstanceId, taskId, processVariablesStr}. */
export const getNextApprovalNodes = (params: object) =>
  request.get<ActivityNode[]>({ url: '/bpm/process-instance/get-next-approval-nodes', params })

export const getProcessInstanceBpmnModelView = (id: Id) =>
  request.get<BpmnModelViewVO>({ url: '/bpm/process-instance/get-bpmn-model-view', params: { id } })

// Process models: the record the model wizard creates and edits, and the list the model page reads.
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

/** An HTTP request that a process or task sends before or after it runs. */
export interface HttpRequestSetting {
  url: string
  header: HttpRequestParam[]
  body: HttpRequestParam[]
  response?: Array<{ key: string; value: string }>
}

/** One header or body parameter: a fixed value or a form field's. */
export interface HttpRequestParam {
  key: string
  type: number
  value: string
}

export interface ProcessIdRule {
  enable: boolean
  prefix: string
  /** "", "DAY", "HOUR", "MINUTE" or "SECOND". */
  infix: string
  postfix: string
  length: number
}

export interface ModelVO {
  id?: string | number
  key: string
  name: string
  /** The `code` of a process category. */
  category?: string
  icon?: string
  description: string
  /** `BpmModelType`: BPMN 10, SIMPLE 20. */
  type: number
  /** `BpmModelFormType`: NORMAL 10, CUSTOM 20. */
  formType: number
  formId?: number | string
  formCustomCreatePath?: string
  formCustomViewPath?: string
  visible: boolean
  startUserIds: number[]
  startDeptIds: number[]
  managerUserIds: number[]
  allowCancelRunningProcess: boolean
  processIdRule: ProcessIdRule
  /** 0 none, 1 approve all, 2 approve sequent. */
  autoApprovalType: number
  titleSetting: { enable: boolean; title: string }
  summarySetting: { enable: boolean; summary: string[] }
  processBeforeTriggerSetting?: HttpRequestSetting | null
  processAfterTriggerSetting?: HttpRequestSetting | null
  taskBeforeTriggerSetting?: HttpRequestSetting | null
  taskAfterTriggerSetting?: HttpRequestSetting | null
  /** The BPMN design (BPMN models). */
  bpmnXml?: string | null
  /** The node tree (SIMPLE models). */
  simpleModel?: unknown
  /** List replies only. */
  formName?: string
  categoryName?: string
  startUsers?: Array<{ id: number; nickname: string }>
  startDepts?: Array<{ id: number; name: string }>
  processDefinition?: { id: string; version: number; deploymentTime: number; suspensionState: number }
}

export const getModelList = (name?: string) => request.get<ModelVO[]>({ url: '/bpm/model/list', params: { name } })
export const getModel = (id: Id) => request.get<ModelVO>({ url: '/bpm/model/get', params: { id } })
export const createModel = (data: ModelVO) => request.post<Id>({ url: '/bpm/model/create', data })
export const updateModel = (data: ModelVO) => request.put<boolean>({ url: '/bpm/model/update', data })
export const deleteModel = (id: Id) => request.delete<boolean>({ url: '/bpm/model/delete', params: { id } })
export const deployModel = (id: Id) => request.post<boolean>({ url: '/bpm/model/deploy', params: { id } })
/** 1 activates, 2 suspends the last deployed definition. */
export const updateModelState = (id: Id, state: number) =>
  request.put<boolean>({ url: '/bpm/model/update-state', data: { id, state } })
export const cleanModel = (id: Id) => request.delete<boolean>({ url: '/bpm/model/clean', params: { id } })
/** Stores the shown order of one category's models. */
export const updateModelSortBatch = (ids: Id[]) =>
  request.put<boolean>({ url: '/bpm/model/update-sort-batch', params: { ids: ids.join(',') } })

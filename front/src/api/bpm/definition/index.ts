// Process definitions: the deployed versions of the process models, as the start page, the
// definition list, the report and the lists' filters read them.
import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'
import type { ModelVO } from '@/api/bpm/model'

/** One deployed version of a model; `simpleModel` is the node tree as JSON text. */
export interface ProcessDefinitionVO
  extends Omit<ModelVO, 'id' | 'type' | 'simpleModel' | 'processDefinition'> {
  id: Id
  modelId: Id
  /** `BpmModelType` of the model it was deployed from. */
  modelType: number
  version: number
  deploymentTime: number
  /** 1 active, 2 suspended. */
  suspensionState: number
  formConf?: string
  formFields?: string[]
  simpleModel?: string | null
}

/** Entry of the definitions' filter list. */
export interface ProcessDefinitionSimpleVO {
  id: Id
  key: string
  name: string
  category?: string
}

/** The versions of one process key, newest first. */
export const getProcessDefinitionPage = (params: object) =>
  request.get<PageResult<ProcessDefinitionVO>>({ url: '/bpm/process-definition/page', params })

/** One definition by its id, or the active version of a process key; null when there is none. */
export const getProcessDefinition = (id?: Id, key?: string) =>
  request.get<ProcessDefinitionVO | null>({ url: '/bpm/process-definition/get', params: { id, key } })

/** The definitions the signed-in user may start (filters such as `suspensionState`). */
export const getProcessDefinitionList = (params?: object) =>
  request.get<ProcessDefinitionVO[]>({ url: '/bpm/process-definition/list', params })

/** One entry per process key, for filters. */
export const getSimpleProcessDefinitionList = () =>
  request.get<ProcessDefinitionSimpleVO[]>({ url: '/bpm/process-definition/simple-list' })

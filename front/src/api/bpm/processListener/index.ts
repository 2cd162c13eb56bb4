// Process listeners: execution or task listeners that the BPMN designer adds to elements.
import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'

/** `BPM_PROCESS_LISTENER_TYPE`. */
export type ProcessListenerType = 'execution' | 'task'
/** `BPM_PROCESS_LISTENER_VALUE_TYPE`: a class path, or an expression for the other two. */
export type ProcessListenerValueType = 'class' | 'expression' | 'delegateExpression'

export interface ProcessListenerVO {
  id?: number
  name: string
  type: ProcessListenerType | ''
  /** `COMMON_STATUS`: 0 enabled. */
  status: number
  event: string
  valueType: ProcessListenerValueType | ''
  value: string
  createTime?: number
}

const crud = crudApi<ProcessListenerVO>('/bpm/process-listener')

export const ProcessListenerApi = {
  getProcessListenerPage: (params: object) => crud.page(params),
  getProcessListener: (id: Id) => crud.get(id),
  createProcessListener: (data: ProcessListenerVO) => crud.create(data),
  updateProcessListener: (data: ProcessListenerVO) => crud.update(data),
  deleteProcessListener: (id: Id) => crud.delete(id),
}

/** The calls the list page and form dialog use. */
export const ProcessListenerCrud = crud

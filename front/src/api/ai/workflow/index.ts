import { crudApi } from '@/api/crud'

/** A workflow drawn with the workflow editor; `graph` is the drawing as JSON text. */
export interface WorkflowVO {
  id?: number
  name: string
  code: string
  remark: string
  graph: string
  status: number
  createTime?: number
}

export const WorkflowApi = crudApi<WorkflowVO>('/ai/workflow')

// Process expressions: named expressions that task candidates and conditions reuse.
import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'

export interface ProcessExpressionVO {
  id?: number
  name: string
  /** `COMMON_STATUS`: 0 enabled. */
  status: number
  expression: string
  createTime?: number
}

const crud = crudApi<ProcessExpressionVO>('/bpm/process-expression')

export const ProcessExpressionApi = {
  getProcessExpressionPage: (params: object) => crud.page(params),
  getProcessExpression: (id: Id) => crud.get(id),
  createProcessExpression: (data: ProcessExpressionVO) => crud.create(data),
  updateProcessExpression: (data: ProcessExpressionVO) => crud.update(data),
  deleteProcessExpression: (id: Id) => crud.delete(id),
}

/** The calls the list page and form dialog use. */
export const ProcessExpressionCrud = crud

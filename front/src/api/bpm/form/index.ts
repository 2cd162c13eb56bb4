// Process forms: form-create forms stored as option text (`conf`) and one JSON text per rule (`fields`).
import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'

export interface FormVO {
  id?: number
  name: string
  /** `COMMON_STATUS`: 0 enabled. */
  status: number
  remark?: string
  /** The form-create options as JSON text. */
  conf: string
  /** One JSON text per form-create rule, in the form's order. */
  fields: string[]
  createTime?: number
}

export const FormApi = crudApi<FormVO>('/bpm/form')

export const getFormPage = (params: object) => FormApi.page(params)
export const getForm = (id: Id) => FormApi.get(id)
export const createForm = (data: FormVO) => FormApi.create(data)
export const updateForm = (data: FormVO) => FormApi.update(data)
export const deleteForm = (id: Id) => FormApi.delete(id)
export const getFormSimpleList = () => FormApi.simpleList()

import { crudApi } from '@/api/crud'

/** A category of the tree-table demonstration; 0 is the parent of a top-level category. */
export interface Demo02CategoryVO {
  id?: number
  name: string
  parentId?: number
  createTime?: number
}

export const Demo02CategoryApi = crudApi<Demo02CategoryVO>('/infra/demo02-category')

// The console's departments (a tree entity: read whole).

import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface DeptVO {
  id: number
  parentId: number
  name: string
  sort?: number
  /** Id of the user who leads the department. */
  leaderUserId?: number
  phone?: string
  email?: string
  status?: number
  createTime?: number
}

export const DeptApi = crudApi<DeptVO>('/system/dept')

/** A department as pickers list them. */
export interface DeptSimpleVO {
  id: number
  name: string
  parentId: number
}

/** Every enabled department, for pickers (a flat list: build the tree by `parentId`). */
export const getSimpleDeptList = () => request.get<DeptSimpleVO[]>({ url: '/system/dept/simple-list' })

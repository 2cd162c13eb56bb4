// The console's departments (a tree entity: read whole).

import { crudApi } from '@/api/crud'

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

// The operation log of a CRM record.

import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

export interface OperateLogVO {
  id?: number
  createTime: number
  userType: number
  userName: string
  action: string
}

export const getOperateLogPage = (params: { bizType: number; bizId: number }) =>
  request.get<PageResult<OperateLogVO>>({ url: '/crm/operate-log/page', params })

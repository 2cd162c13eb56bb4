import { crudApi } from '@/api/crud'

export interface OperateLogVO {
  id: number
  traceId: string
  userId: number
  userName: string
  userIp: string
  userAgent: string
  type: string
  subType: string
  action: string
  extra: string
  requestMethod: string
  requestUrl: string
  bizId: number
  createTime: number | string
}

/** The operation log; its spreadsheet comes from "export". */
export const OperateLogApi = crudApi<OperateLogVO>('/system/operate-log', { export: 'export' })

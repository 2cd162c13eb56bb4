import { crudApi } from '@/api/crud'

export interface LoginLogVO {
  id: number
  /** `SYSTEM_LOGIN_TYPE`. */
  logType: number
  username: string
  userIp: string
  userAgent: string
  /** `SYSTEM_LOGIN_RESULT`. */
  result: number
  createTime: number | string
}

/** The login log; its spreadsheet comes from "export". */
export const LoginLogApi = crudApi<LoginLogVO>('/system/login-log', { export: 'export' })

import { crudApi } from '@/api/crud'

import type { ApiLogRequestVO } from '../apiLogRequest'
import { maskedLogApi } from '../logSecrets'

/** One call the server answered. */
export interface ApiAccessLogVO extends ApiLogRequestVO {
  responseBody: string
  beginTime: string | number
  endTime: string | number
  /** Milliseconds. */
  duration: number
  /** 0: success. */
  resultCode: number
  resultMsg: string
  operateModule: string
  operateName: string
  /** `INFRA_OPERATE_TYPE`. */
  operateType: number
}

/** The access log calls; records arrive with their recorded secrets masked. */
export const ApiAccessLogApi = maskedLogApi(crudApi<ApiAccessLogVO>('/infra/api-access-log'))

export const getApiAccessLogPage = (params: object) => ApiAccessLogApi.page(params)
export const exportApiAccessLog = (params: object) => ApiAccessLogApi.export(params)

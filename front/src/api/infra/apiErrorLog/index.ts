import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

import type { ApiLogRequestVO } from '../apiLogRequest'
import { maskedLogApi } from '../logSecrets'

/** One call that failed on the server. */
export interface ApiErrorLogVO extends ApiLogRequestVO {
  exceptionTime: string | number
  exceptionName: string
  exceptionStackTrace: string
  /** `INFRA_API_ERROR_LOG_PROCESS_STATUS` (InfraApiErrorLogProcessStatusEnum). */
  processStatus: number
  processUserId: number | null
  processTime: string | number | null
}

/** The error log calls; records arrive with their recorded secrets masked. */
export const ApiErrorLogApi = maskedLogApi(crudApi<ApiErrorLogVO>('/infra/api-error-log'))

export const getApiErrorLogPage = (params: object) => ApiErrorLogApi.page(params)
export const exportApiErrorLog = (params: object) => ApiErrorLogApi.export(params)

/** Marks an error handled or ignored. */
export const updateApiErrorLogStatus = (id: Id, processStatus: number) =>
  request.put<boolean>({ url: '/infra/api-error-log/update-status', params: { id, processStatus } })

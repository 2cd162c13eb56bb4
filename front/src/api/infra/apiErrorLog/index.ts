import { crudApi } from '@/api/crud'
import type { Id, PageResult } from '@/api/crud'
import { request } from '@/config/axios'

import { maskLogRecord } from '../logSecrets'

/** One call that failed on the server. */
export interface ApiErrorLogVO {
  id: number
  traceId: string
  applicationName: string
  userId: number
  /** `USER_TYPE`. */
  userType: number
  userIp: string
  userAgent: string
  requestMethod: string
  requestUrl: string
  requestParams: string
  exceptionTime: string | number
  exceptionName: string
  exceptionStackTrace: string
  /** `INFRA_API_ERROR_LOG_PROCESS_STATUS` (InfraApiErrorLogProcessStatusEnum). */
  processStatus: number
  processUserId: number | null
  processTime: string | number | null
}

const calls = crudApi<ApiErrorLogVO>('/infra/api-error-log')

/** The error log calls; records arrive with their recorded secrets masked. */
export const ApiErrorLogApi = {
  ...calls,
  page: async (params: object): Promise<PageResult<ApiErrorLogVO>> => {
    const page = await calls.page(params)
    return { ...page, list: page.list.map(maskLogRecord) }
  },
  get: async (id: Id): Promise<ApiErrorLogVO> => maskLogRecord(await calls.get(id)),
}

export const getApiErrorLogPage = (params: object) => ApiErrorLogApi.page(params)
export const exportApiErrorLog = (params: object) => ApiErrorLogApi.export(params)

/** Marks an error handled or ignored. */
export const updateApiErrorLogStatus = (id: Id, processStatus: number) =>
  request.put<boolean>({ url: '/infra/api-error-log/update-status', params: { id, processStatus } })

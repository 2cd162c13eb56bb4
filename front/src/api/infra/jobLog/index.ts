import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'

/** One run of a scheduled job. */
export interface JobLogVO {
  id: number
  jobId: number
  handlerName: string
  handlerParam: string
  /** Which attempt of the run. */
  executeIndex: number
  beginTime: string | number
  endTime: string | number
  /** Milliseconds. */
  duration: number
  /** `INFRA_JOB_LOG_STATUS`. */
  status: number
  result: string
}

export const JobLogApi = crudApi<JobLogVO>('/infra/job-log')

export const getJobLogPage = (params: object) => JobLogApi.page(params)
export const getJobLog = (id: Id) => JobLogApi.get(id)
export const exportJobLog = (params: object) => JobLogApi.export(params)

import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

/** A scheduled job of the server. */
export interface JobVO {
  id?: number
  name: string
  /** `INFRA_JOB_STATUS` (InfraJobStatusEnum). */
  status?: number
  handlerName: string
  handlerParam: string
  cronExpression: string
  retryCount?: number
  /** Milliseconds; 0: none. */
  retryInterval?: number
  /** Milliseconds; 0 or absent: not monitored. */
  monitorTimeout?: number
  createTime?: string | number
}

export const JobApi = crudApi<JobVO>('/infra/job')

export const getJobPage = (params: object) => JobApi.page(params)
export const getJob = (id: Id) => JobApi.get(id)
export const createJob = (data: JobVO) => JobApi.create(data)
export const updateJob = (data: JobVO) => JobApi.update(data)
export const deleteJob = (id: Id) => JobApi.delete(id)
export const exportJob = (params: object) => JobApi.export(params)

/** Starts or pauses a job: the id and the new status travel in the query. */
export const updateJobStatus = (id: Id, status: number) =>
  request.put<boolean>({ url: '/infra/job/update-status', params: { id, status } })

/** Runs the job once now. */
export const runJob = (id: Id) => request.put<boolean>({ url: '/infra/job/trigger', params: { id } })

/** The job's next run times (milliseconds). */
export const getJobNextTimes = (id: Id) => request.get<number[]>({ url: '/infra/job/get_next_times', params: { id } })

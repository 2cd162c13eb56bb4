// The list of job runs and the run's detail.

import { JobLogApi } from '@/api/infra/jobLog'
import type { JobLogVO } from '@/api/infra/jobLog'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import type { DetailItemSchema } from '@/components/Descriptions/types'
import { DICT_TYPE } from '@/utils/dict'
import { formatDate } from '@/utils/formatTime'

/** "begin ~ end" of a run. */
export function runTime(log: Pick<JobLogVO, 'beginTime' | 'endTime'>): string {
  return `${formatDate(log.beginTime)} ~ ${formatDate(log.endTime)}`
}

export const jobLogDetail: DetailItemSchema[] = [
  { field: 'id', label: '日志编号' },
  { field: 'jobId', label: '任务编号' },
  { field: 'handlerName', label: '处理器的名字' },
  { field: 'handlerParam', label: '处理器的参数' },
  { field: 'executeIndex', label: '第几次执行' },
  { field: 'runTime', label: '执行时间' },
  { field: 'durationText', label: '执行时长' },
  { field: 'status', label: '任务状态', dictType: DICT_TYPE.INFRA_JOB_LOG_STATUS },
  { field: 'result', label: '执行结果' },
]

export const jobLogList: CrudListDescriptor<JobLogVO> = {
  name: '定时任务执行日志',
  api: { page: JobLogApi.page, get: JobLogApi.get, export: JobLogApi.export, delete: JobLogApi.delete },
  permission: 'infra:job',
  filters: [
    { field: 'handlerName', label: '处理器的名字', kind: 'input', placeholder: '请输入处理器的名字' },
    { field: 'beginTime', label: '开始执行时间', kind: 'datetime', placeholder: '选择开始执行时间' },
    { field: 'endTime', label: '结束执行时间', kind: 'datetime', placeholder: '选择结束执行时间' },
    { field: 'status', label: '任务状态', kind: 'dictSelect', dictType: DICT_TYPE.INFRA_JOB_LOG_STATUS, placeholder: '请选择任务状态' },
  ],
  columns: [
    { field: 'id', label: '日志编号' },
    { field: 'jobId', label: '任务编号' },
    { field: 'handlerName', label: '处理器的名字' },
    { field: 'handlerParam', label: '处理器的参数' },
    { field: 'executeIndex', label: '第几次执行' },
    { field: 'beginTime', label: '执行时间', width: 170, formatter: (row) => runTime(row) },
    { field: 'duration', label: '执行时长', formatter: (row) => `${row.duration} 毫秒` },
    { field: 'status', label: '任务状态', kind: 'dict', dictType: DICT_TYPE.INFRA_JOB_LOG_STATUS },
  ],
  actions: { create: false, edit: false, delete: false },
  exportable: true,
  // The page sets the job from its address before loading; reset keeps it.
  loadOnMount: false,
  keepOnReset: ['jobId'],
}

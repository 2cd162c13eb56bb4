// The scheduled job list and form.

import { JobApi } from '@/api/infra/job'
import type { JobVO } from '@/api/infra/job'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { InfraJobStatusEnum } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const jobList: CrudListDescriptor<JobVO> = {
  name: '定时任务',
  api: JobApi,
  permission: 'infra:job',
  filters: [
    { field: 'name', label: '任务名称', kind: 'input', placeholder: '请输入任务名称' },
    { field: 'status', label: '任务状态', kind: 'dictSelect', dictType: DICT_TYPE.INFRA_JOB_STATUS, placeholder: '请选择任务状态' },
    { field: 'handlerName', label: '处理器的名字', kind: 'input', placeholder: '请输入处理器的名字' },
  ],
  columns: [
    { field: 'id', label: '任务编号' },
    { field: 'name', label: '任务名称' },
    { field: 'status', label: '任务状态', kind: 'dict', dictType: DICT_TYPE.INFRA_JOB_STATUS },
    { field: 'handlerName', label: '处理器的名字' },
    { field: 'handlerParam', label: '处理器的参数' },
    { field: 'cronExpression', label: 'CRON 表达式' },
  ],
  // Delete follows the status link in the page's own actions.
  actions: { create: ' 新增 ', edit: ' 修改 ', delete: false },
  actionsWidth: 200,
  exportable: true,
}

export const jobForm: CrudFormDescriptor<JobVO> = {
  api: JobApi,
  width: '800',
  labelWidth: '120px',
  initial: () => ({
    id: undefined,
    name: '',
    handlerName: '',
    handlerParam: '',
    cronExpression: '',
    retryCount: undefined,
    retryInterval: undefined,
    monitorTimeout: undefined,
  }),
  fields: [
    { field: 'name', label: '任务名称', kind: 'input', placeholder: '请输入任务名称' },
    { field: 'handlerName', label: '处理器的名字', kind: 'input', placeholder: '请输入处理器的名字', fixedOnUpdate: true },
    { field: 'handlerParam', label: '处理器的参数', kind: 'input', placeholder: '请输入处理器的参数' },
    { field: 'cronExpression', label: 'CRON 表达式', kind: 'input' },
    { field: 'retryCount', label: '重试次数', kind: 'input', placeholder: '请输入重试次数。设置为 0 时，不进行重试' },
    { field: 'retryInterval', label: '重试间隔', kind: 'input', placeholder: '请输入重试间隔，单位：毫秒。设置为 0 时，无需间隔' },
    { field: 'monitorTimeout', label: '监控超时时间', kind: 'input', placeholder: '请输入监控超时时间，单位：毫秒' },
  ],
  rules: {
    name: [{ required: true, message: '任务名称不能为空', trigger: 'blur' }],
    handlerName: [{ required: true, message: '处理器的名字不能为空', trigger: 'blur' }],
    cronExpression: [{ required: true, message: 'CRON 表达式不能为空', trigger: 'blur' }],
    retryCount: [{ required: true, message: '重试次数不能为空', trigger: 'blur' }],
    retryInterval: [{ required: true, message: '重试间隔不能为空', trigger: 'blur' }],
  },
}

/** A stopped job is started, any other paused. */
export function nextJobStatus(status: number | undefined): { status: number; word: string } {
  return status === InfraJobStatusEnum.STOP
    ? { status: InfraJobStatusEnum.NORMAL, word: '开启' }
    : { status: InfraJobStatusEnum.STOP, word: '关闭' }
}

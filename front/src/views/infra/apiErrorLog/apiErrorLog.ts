// The API error log list.

import { ApiErrorLogApi } from '@/api/infra/apiErrorLog'
import type { ApiErrorLogVO } from '@/api/infra/apiErrorLog'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { InfraApiErrorLogProcessStatusEnum } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'
import { formatDate } from '@/utils/formatTime'

/** The two ways an open error is closed: the link's word is also the toast. */
export const ERROR_LOG_OUTCOMES = [
  { status: InfraApiErrorLogProcessStatusEnum.DONE, word: '已处理', action: 'done' },
  { status: InfraApiErrorLogProcessStatusEnum.IGNORE, word: '已忽略', action: 'ignore' },
] as const

export const apiErrorLogList: CrudListDescriptor<ApiErrorLogVO> = {
  name: '异常日志',
  api: { page: ApiErrorLogApi.page, get: ApiErrorLogApi.get, export: ApiErrorLogApi.export, delete: ApiErrorLogApi.delete },
  permission: 'infra:api-error-log',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'userType', label: '用户类型', kind: 'dictSelect', dictType: DICT_TYPE.USER_TYPE, placeholder: '请选择用户类型' },
    { field: 'applicationName', label: '应用名', kind: 'input', placeholder: '请输入应用名' },
    { field: 'exceptionTime', label: '异常时间', kind: 'dateRange' },
    {
      field: 'processStatus',
      label: '处理状态',
      kind: 'dictSelect',
      dictType: DICT_TYPE.INFRA_API_ERROR_LOG_PROCESS_STATUS,
      placeholder: '请选择处理状态',
    },
  ],
  columns: [
    { field: 'id', label: '日志编号' },
    { field: 'userId', label: '用户编号' },
    { field: 'userType', label: '用户类型', kind: 'dict', dictType: DICT_TYPE.USER_TYPE },
    { field: 'applicationName', label: '应用名', width: 200 },
    { field: 'requestMethod', label: '请求方法', width: 80 },
    { field: 'requestUrl', label: '请求地址', width: 180 },
    { field: 'exceptionTime', label: '异常发生时间', width: 180, formatter: (row) => formatDate(row.exceptionTime) },
    { field: 'exceptionName', label: '异常名', width: 180 },
    { field: 'processStatus', label: '处理状态', kind: 'dict', dictType: DICT_TYPE.INFRA_API_ERROR_LOG_PROCESS_STATUS },
  ],
  actions: { create: false, edit: false, delete: false },
  actionsWidth: 200,
  exportable: true,
}

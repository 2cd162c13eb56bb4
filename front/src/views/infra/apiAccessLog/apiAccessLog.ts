// The API access log list.

import { ApiAccessLogApi } from '@/api/infra/apiAccessLog'
import type { ApiAccessLogVO } from '@/api/infra/apiAccessLog'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import { formatDate } from '@/utils/formatTime'

/** "成功", or "失败(" + the message + ")". */
export function resultText(log: Pick<ApiAccessLogVO, 'resultCode' | 'resultMsg'>): string {
  return log.resultCode === 0 ? '成功' : `失败(${log.resultMsg})`
}

/** The detail's "操作结果": "正常", " 失败 | code | message" for a code above 0, else nothing. */
export function resultDetail(log: Pick<ApiAccessLogVO, 'resultCode' | 'resultMsg'>): string {
  if (log.resultCode === 0) return '正常'
  if (log.resultCode > 0) return ` 失败 | ${log.resultCode} | ${log.resultMsg}`
  return ''
}

export const apiAccessLogList: CrudListDescriptor<ApiAccessLogVO> = {
  name: 'API 访问日志',
  api: { page: ApiAccessLogApi.page, get: ApiAccessLogApi.get, export: ApiAccessLogApi.export, delete: ApiAccessLogApi.delete },
  permission: 'infra:api-access-log',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'userType', label: '用户类型', kind: 'dictSelect', dictType: DICT_TYPE.USER_TYPE, placeholder: '请选择用户类型' },
    { field: 'applicationName', label: '应用名', kind: 'input', placeholder: '请输入应用名' },
    { field: 'beginTime', label: '请求时间', kind: 'dateRange' },
    { field: 'duration', label: '执行时长', kind: 'input', placeholder: '请输入执行时长' },
    { field: 'resultCode', label: '结果码', kind: 'input', placeholder: '请输入结果码' },
  ],
  columns: [
    { field: 'id', label: '日志编号', width: 100 },
    { field: 'userId', label: '用户编号' },
    { field: 'userType', label: '用户类型', kind: 'dict', dictType: DICT_TYPE.USER_TYPE },
    { field: 'applicationName', label: '应用名', width: 150 },
    { field: 'requestMethod', label: '请求方法', width: 80 },
    { field: 'requestUrl', label: '请求地址', width: 500 },
    { field: 'beginTime', label: '请求时间', width: 180, formatter: (row) => formatDate(row.beginTime) },
    { field: 'duration', label: '执行时长', width: 180, formatter: (row) => `${row.duration} ms ` },
    { field: 'resultCode', label: '操作结果', formatter: (row) => resultText(row) },
    { field: 'operateModule', label: '操作模块', width: 180 },
    { field: 'operateName', label: '操作名', width: 180 },
    { field: 'operateType', label: '操作类型', kind: 'dict', dictType: DICT_TYPE.INFRA_OPERATE_TYPE },
  ],
  actions: { create: false, edit: false, delete: false },
  actionsWidth: 60,
  exportable: true,
}

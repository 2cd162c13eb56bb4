// The operation log: a read-only list with its detail and export.

import { OperateLogApi } from '@/api/system/operatelog'
import type { OperateLogVO } from '@/api/system/operatelog'
import { reactive } from 'vue'

import type { CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { DATE_TIME_FORMAT } from '@/utils/formatTime'

/** The operator select: the users by nickname, loaded after the first page. */
export const operatorOptions = reactive<FieldOption[]>([])

export const operateLogList: CrudListDescriptor<OperateLogVO> = {
  name: '操作日志',
  api: OperateLogApi,
  permission: 'system:operate-log',
  filters: [
    { field: 'userId', label: '操作人', kind: 'select', placeholder: '请输入操作人员', options: () => operatorOptions, props: { filterable: true } },
    { field: 'type', label: '操作模块', kind: 'input', placeholder: '请输入操作模块' },
    { field: 'subType', label: '操作名', kind: 'input', placeholder: '请输入操作名' },
    { field: 'action', label: '操作内容', kind: 'input', placeholder: '请输入操作名' },
    { field: 'createTime', label: '操作时间', kind: 'dateRange' },
    { field: 'bizId', label: '业务编号', kind: 'input', placeholder: '请输入业务编号' },
  ],
  columns: [
    { field: 'id', label: '日志编号', width: 100 },
    { field: 'userName', label: '操作人', width: 120 },
    { field: 'type', label: '操作模块', width: 120 },
    { field: 'subType', label: '操作名', width: 160 },
    { field: 'action', label: '操作内容', tooltip: true, minWidth: 200 },
    { field: 'createTime', label: '操作时间', kind: 'date' },
    { field: 'bizId', label: '业务编号', width: 120 },
    { field: 'userIp', label: '操作 IP', width: 120 },
  ],
  actions: { edit: false, delete: false },
  exportable: true,
}

export const operateLogDetail = [
  { field: 'id', label: '日志主键' },
  { field: 'traceId', label: '链路追踪' },
  { field: 'userId', label: '操作人编号' },
  { field: 'userName', label: '操作人名字' },
  { field: 'userIp', label: '操作人 IP' },
  { field: 'userAgent', label: '操作人 UA' },
  { field: 'type', label: '操作模块' },
  { field: 'subType', label: '操作名' },
  { field: 'action', label: '操作内容' },
  { field: 'extra', label: '操作拓展参数' },
  { field: 'requestUrl', label: '请求 URL' },
  { field: 'createTime', label: '操作时间', dateFormat: DATE_TIME_FORMAT },
  { field: 'bizId', label: '业务编号' },
]

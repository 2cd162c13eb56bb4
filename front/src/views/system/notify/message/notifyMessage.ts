// The list of every in-site message, with its detail.

import { NotifyMessageApi } from '@/api/system/notify/message'
import type { NotifyMessageVO } from '@/api/system/notify/message'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DATE_TIME_FORMAT } from '@/utils/formatTime'
import { DICT_TYPE } from '@/utils/dict'

/** Template parameters as text (the server sends an object or its JSON). */
export function paramsText(value: unknown): string {
  if (value === undefined || value === null) return ''
  return typeof value === 'string' ? value : JSON.stringify(value)
}

export const notifyMessageList: CrudListDescriptor<NotifyMessageVO> = {
  name: '站内信',
  api: NotifyMessageApi,
  permission: 'system:notify-message',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'userType', label: '用户类型', kind: 'dictSelect', dictType: DICT_TYPE.USER_TYPE, placeholder: '请选择用户类型' },
    { field: 'templateCode', label: '模板编码', kind: 'input', placeholder: '请输入模板编码' },
    { field: 'templateType', label: '模版类型', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_NOTIFY_TEMPLATE_TYPE, placeholder: '请选择模版类型' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'userType', label: '用户类型', kind: 'dict', dictType: DICT_TYPE.USER_TYPE },
    { field: 'userId', label: '用户编号', width: 80 },
    { field: 'templateCode', label: '模板编码', width: 80 },
    { field: 'templateNickname', label: '发送人名称', width: 180 },
    { field: 'templateContent', label: '模版内容', width: 200, tooltip: true },
    { field: 'templateParams', label: '模版参数', width: 180, tooltip: true, formatter: (row) => paramsText(row.templateParams) },
    { field: 'templateType', label: '模版类型', kind: 'dict', dictType: DICT_TYPE.SYSTEM_NOTIFY_TEMPLATE_TYPE, width: 120 },
    { field: 'readStatus', label: '是否已读', kind: 'dict', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, width: 100 },
    { field: 'readTime', label: '阅读时间', kind: 'date' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { edit: false, delete: false },
  detail: {
    schema: [
      { field: 'id', label: '编号' },
      { field: 'userType', label: '用户类型', dictType: DICT_TYPE.USER_TYPE },
      { field: 'userId', label: '用户编号' },
      { field: 'templateId', label: '模版编号' },
      { field: 'templateCode', label: '模板编码' },
      { field: 'templateNickname', label: '发送人名称' },
      { field: 'templateContent', label: '模版内容' },
      { field: 'templateParams', label: '模版参数' },
      { field: 'templateType', label: '模版类型', dictType: DICT_TYPE.SYSTEM_NOTIFY_TEMPLATE_TYPE },
      { field: 'readStatus', label: '是否已读', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING },
      { field: 'readTime', label: '阅读时间', dateFormat: DATE_TIME_FORMAT },
      { field: 'createTime', label: '创建时间', dateFormat: DATE_TIME_FORMAT },
    ],
  },
}

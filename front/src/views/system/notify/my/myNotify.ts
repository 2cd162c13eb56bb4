// The signed-in user's inbox: only unread rows can be checked, and the checks survive paging.

import { getMyNotifyMessagePage, NotifyMessageApi } from '@/api/system/notify/message'
import type { NotifyMessageVO } from '@/api/system/notify/message'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DATE_TIME_FORMAT } from '@/utils/formatTime'
import { DICT_TYPE } from '@/utils/dict'

export const myNotifyList: CrudListDescriptor<NotifyMessageVO> = {
  name: '我的站内信',
  // The inbox deletes nothing; delete is only there to satisfy the list's calls.
  api: { ...NotifyMessageApi, page: getMyNotifyMessagePage },
  permission: 'system:notify-message',
  filters: [
    { field: 'readStatus', label: '是否已读', kind: 'dictSelect', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, valueType: 'bool', placeholder: '请选择状态' },
    { field: 'createTime', label: '发送时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'templateNickname', label: '发送人', width: 180 },
    { field: 'createTime', label: '发送时间', kind: 'date', width: 200 },
    { field: 'templateType', label: '类型', kind: 'dict', dictType: DICT_TYPE.SYSTEM_NOTIFY_TEMPLATE_TYPE, width: 180 },
    { field: 'templateContent', label: '消息内容', tooltip: true },
    { field: 'readStatus', label: '是否已读', kind: 'dict', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, width: 160 },
    { field: 'readTime', label: '阅读时间', kind: 'date', width: 200 },
  ],
  actions: { edit: false, delete: false },
}

export const myNotifyDetail = [
  { field: 'templateNickname', label: '发送人' },
  { field: 'createTime', label: '发送时间', dateFormat: DATE_TIME_FORMAT },
  { field: 'templateType', label: '消息类型', dictType: DICT_TYPE.SYSTEM_NOTIFY_TEMPLATE_TYPE },
  { field: 'readStatus', label: '是否已读', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING },
  { field: 'readTime', label: '阅读时间', dateFormat: DATE_TIME_FORMAT },
  { field: 'templateContent', label: '内容' },
]

/** Only unread messages can be checked. */
export const isSelectable = (row: NotifyMessageVO) => !row.readStatus

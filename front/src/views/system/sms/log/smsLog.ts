// The SMS send log: a read-only list with its detail and export.

import { SmsLogApi } from '@/api/system/sms/smsLog'
import type { SmsLogVO } from '@/api/system/sms/smsLog'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { channelOptions } from '../smsChannels'

export const smsLogList: CrudListDescriptor<SmsLogVO> = {
  name: '短信日志',
  api: SmsLogApi,
  permission: 'system:sms-log',
  filters: [
    { field: 'mobile', label: '手机号', kind: 'input', placeholder: '请输入手机号' },
    { field: 'channelId', label: '短信渠道', kind: 'select', placeholder: '请选择短信渠道', options: channelOptions },
    { field: 'templateId', label: '模板编号', kind: 'input', placeholder: '请输入模板编号' },
    { field: 'sendStatus', label: '发送状态', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_SMS_SEND_STATUS, placeholder: '请选择发送状态' },
    { field: 'sendTime', label: '发送时间', kind: 'dateRange' },
    { field: 'receiveStatus', label: '接收状态', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_SMS_RECEIVE_STATUS, placeholder: '请选择接收状态' },
    { field: 'receiveTime', label: '接收时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'mobile', label: '手机号', width: 120 },
    { field: 'templateContent', label: '短信内容', width: 300, tooltip: true },
    { field: 'sendStatus', label: '发送状态', width: 180 },
    { field: 'receiveStatus', label: '接收状态', width: 180 },
    { field: 'channelId', label: '短信渠道', width: 120 },
    { field: 'templateId', label: '模板编号' },
    { field: 'templateType', label: '短信类型', kind: 'dict', dictType: DICT_TYPE.SYSTEM_SMS_TEMPLATE_TYPE },
  ],
  actions: { edit: false, delete: false },
  exportable: true,
}

/** Whether the log names the user it was sent to (type and id both set). */
export const hasUser = (log: Pick<SmsLogVO, 'userType' | 'userId'>) =>
  log.userType !== undefined && log.userType !== null && log.userId !== undefined && log.userId !== null

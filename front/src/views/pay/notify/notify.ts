// The list of callback notifications sent to the apps.

import { PayNotifyApi } from '@/api/pay/notify'
import type { NotifyTaskVO } from '@/api/pay/notify'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { appOptions } from '../appOptions'

export const notifyList: CrudListDescriptor<NotifyTaskVO> = {
  name: '回调通知',
  api: PayNotifyApi,
  permission: 'pay:notify',
  filters: [
    { field: 'appId', label: '应用编号', kind: 'select', options: appOptions, placeholder: '请选择应用信息', props: { filterable: true } },
    { field: 'type', label: '通知类型', kind: 'dictSelect', dictType: DICT_TYPE.PAY_NOTIFY_TYPE, placeholder: '请选择通知类型' },
    { field: 'dataId', label: '关联编号', kind: 'input', placeholder: '请输入关联编号' },
    { field: 'status', label: '通知状态', kind: 'dictSelect', dictType: DICT_TYPE.PAY_NOTIFY_STATUS, placeholder: '请选择通知状态' },
    { field: 'merchantOrderId', label: '商户订单编号', kind: 'input', placeholder: '请输入商户订单编号' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '任务编号' },
    { field: 'appName', label: '应用编号' },
    { field: 'merchantOrderId', label: '商户订单编号' },
    { field: 'type', label: '通知类型', kind: 'dict', dictType: DICT_TYPE.PAY_NOTIFY_TYPE },
    { field: 'dataId', label: '关联编号' },
    { field: 'status', label: '通知状态', kind: 'dict', dictType: DICT_TYPE.PAY_NOTIFY_STATUS },
    { field: 'lastExecuteTime', label: '最后通知时间', kind: 'date' },
    { field: 'nextNotifyTime', label: '下次通知时间', kind: 'date' },
    { field: 'notifyTimes', label: '通知次数' },
  ],
  actions: { create: false, edit: false, delete: false },
}

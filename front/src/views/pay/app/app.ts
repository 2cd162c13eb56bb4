// The payment app list with its channel matrix, and the app form.

import { PayAppApi } from '@/api/pay/app'
import type { AppVO } from '@/api/pay/app'
import type { ColumnGroup, CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus, PayChannelEnum } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

type ChannelKey = keyof typeof PayChannelEnum

/** One cell column of the matrix: headed by the channel's name without the provider's. */
function channelColumn(key: ChannelKey, provider: string): ColumnGroup['columns'][number] {
  const channel = PayChannelEnum[key]
  return { field: channel.code, label: channel.name.replace(provider, '').trim() }
}

/** The matrix's column groups, in the order the list shows them. */
export const CHANNEL_GROUPS: ColumnGroup[] = [
  { label: '支付宝配置', columns: (['ALIPAY_APP', 'ALIPAY_PC', 'ALIPAY_WAP', 'ALIPAY_QR', 'ALIPAY_BAR'] as const).map((key) => channelColumn(key, '支付宝')) },
  { label: '微信配置', columns: (['WX_LITE', 'WX_PUB', 'WX_APP', 'WX_NATIVE', 'WX_WAP', 'WX_BAR'] as const).map((key) => channelColumn(key, '微信')) },
  { label: '钱包支付配置', columns: [{ field: PayChannelEnum.WALLET.code, label: PayChannelEnum.WALLET.name }] },
  { label: '模拟支付配置', columns: [{ field: PayChannelEnum.MOCK.code, label: PayChannelEnum.MOCK.name }] },
]

/** Every channel code of the matrix. */
export const MATRIX_CODES: string[] = CHANNEL_GROUPS.flatMap((group) => group.columns.map((column) => column.field))

/** Whether the app has a configuration for the channel. */
export function hasChannel(app: AppVO, code: string): boolean {
  return (app.channelCodes ?? []).includes(code)
}

export const appList: CrudListDescriptor<AppVO> = {
  name: '支付应用',
  api: PayAppApi,
  permission: 'pay:app',
  filters: [
    { field: 'name', label: '应用名', kind: 'input', placeholder: '请输入应用名' },
    { field: 'status', label: '开启状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择开启状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'appKey', label: '应用标识' },
    { field: 'name', label: '应用名', minWidth: 90 },
    { field: 'status', label: '开启状态', kind: 'status' },
  ],
  columnGroups: CHANNEL_GROUPS,
  statusSwitch: { confirmText: (action, name) => `确认要"${action}""${name}"应用吗?`, reload: false },
  actionsWidth: 110,
  actionsFixed: true,
}

export const appForm: CrudFormDescriptor<AppVO> = {
  api: PayAppApi,
  width: '800',
  labelWidth: '160px',
  initial: () => ({ id: undefined, name: '', appKey: '', status: EnableStatus.ENABLE, remark: '', orderNotifyUrl: '', refundNotifyUrl: '', transferNotifyUrl: '' }),
  fields: [
    { field: 'name', label: '应用名', kind: 'input', placeholder: '请输入应用名' },
    { field: 'appKey', label: '应用标识', kind: 'input', placeholder: '请输入应用标识' },
    { field: 'status', label: '开启状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'orderNotifyUrl', label: '支付结果的回调地址', kind: 'input', placeholder: '请输入支付结果的回调地址' },
    { field: 'refundNotifyUrl', label: '退款结果的回调地址', kind: 'input', placeholder: '请输入退款结果的回调地址' },
    { field: 'transferNotifyUrl', label: '转账结果的回调地址', kind: 'input', placeholder: '请输入转账结果的回调地址' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
  ],
  rules: {
    name: [{ required: true, message: '应用名不能为空', trigger: 'blur' }],
    appKey: [{ required: true, message: '应用标识不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '开启状态不能为空', trigger: 'blur' }],
    orderNotifyUrl: [{ required: true, message: '支付结果的回调地址不能为空', trigger: 'blur' }],
    refundNotifyUrl: [{ required: true, message: '退款结果的回调地址不能为空', trigger: 'blur' }],
  },
}

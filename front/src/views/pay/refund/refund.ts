// The refund list.

import { PayRefundApi } from '@/api/pay/refund'
import type { RefundVO } from '@/api/pay/refund'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { appOptions } from '../appOptions'
import { priceColumn } from '../money'

export const refundList: CrudListDescriptor<RefundVO> = {
  name: '退款订单',
  api: PayRefundApi,
  permission: 'pay:refund',
  filters: [
    { field: 'appId', label: '应用编号', kind: 'select', options: appOptions, placeholder: '请选择应用信息', props: { filterable: true } },
    { field: 'channelCode', label: '退款渠道', kind: 'dictSelect', dictType: DICT_TYPE.PAY_CHANNEL_CODE, valueType: 'str', placeholder: '请选择退款渠道' },
    { field: 'merchantOrderId', label: '商户支付单号', kind: 'input', placeholder: '请输入商户支付单号' },
    { field: 'merchantRefundId', label: '商户退款单号', kind: 'input', placeholder: '请输入商户退款单号' },
    { field: 'channelOrderNo', label: '渠道支付单号', kind: 'input', placeholder: '请输入渠道支付单号' },
    { field: 'channelRefundNo', label: '渠道退款单号', kind: 'input', placeholder: '请输入渠道退款单号' },
    { field: 'status', label: '退款状态', kind: 'dictSelect', dictType: DICT_TYPE.PAY_REFUND_STATUS, placeholder: '请选择退款状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'createTime', label: '创建时间', kind: 'date', width: 170 },
    priceColumn('payPrice', '支付金额', 100),
    priceColumn('refundPrice', '退款金额', 100),
    { field: 'refundNumbers', label: '退款订单号', width: 300 },
    { field: 'payNumbers', label: '支付订单号', width: 300 },
    { field: 'status', label: '退款状态', kind: 'dict', dictType: DICT_TYPE.PAY_REFUND_STATUS, width: 100 },
    { field: 'channelCode', label: '退款渠道', kind: 'dict', dictType: DICT_TYPE.PAY_CHANNEL_CODE, width: 140 },
    { field: 'successTime', label: '成功时间', kind: 'date' },
    { field: 'appName', label: '支付应用', width: 100 },
  ],
  actions: { create: false, edit: false, delete: false },
  exportable: true,
  // The refund export is guarded by the tenant export right, as the order export's page had it.
  exportPermission: 'system:tenant:export',
}

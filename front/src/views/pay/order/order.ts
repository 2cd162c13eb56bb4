// The payment order list.

import { PayOrderApi } from '@/api/pay/order'
import type { OrderVO } from '@/api/pay/order'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { appOptions } from '../appOptions'
import { priceColumn } from '../money'

export const orderList: CrudListDescriptor<OrderVO> = {
  name: '支付订单',
  api: PayOrderApi,
  permission: 'pay:order',
  filters: [
    { field: 'appId', label: '应用编号', kind: 'select', options: appOptions, placeholder: '请选择应用信息', props: { filterable: true } },
    { field: 'channelCode', label: '支付渠道', kind: 'dictSelect', dictType: DICT_TYPE.PAY_CHANNEL_CODE, valueType: 'str', placeholder: '请选择支付渠道' },
    { field: 'merchantOrderId', label: '商户单号', kind: 'input', placeholder: '请输入商户单号' },
    { field: 'no', label: '支付单号', kind: 'input', placeholder: '请输入支付单号' },
    { field: 'channelOrderNo', label: '渠道单号', kind: 'input', placeholder: '请输入渠道单号' },
    { field: 'status', label: '支付状态', kind: 'dictSelect', dictType: DICT_TYPE.PAY_ORDER_STATUS, placeholder: '请选择支付状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', width: 80 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    priceColumn('price', '支付金额', 100),
    priceColumn('refundPrice', '退款金额', 100),
    priceColumn('channelFeePrice', '手续金额', 100),
    { field: 'orderNumbers', label: '订单号', width: 300 },
    { field: 'status', label: '支付状态', kind: 'dict', dictType: DICT_TYPE.PAY_ORDER_STATUS },
    { field: 'channelCode', label: '支付渠道', kind: 'dict', dictType: DICT_TYPE.PAY_CHANNEL_CODE, width: 140 },
    { field: 'successTime', label: '支付时间', kind: 'date' },
    { field: 'appName', label: '支付应用', width: 100 },
    { field: 'subject', label: '商品标题', width: 180, tooltip: true },
  ],
  actions: { create: false, edit: false, delete: false },
  exportable: true,
}

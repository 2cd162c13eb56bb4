// The transfer list.

import { PayTransferApi } from '@/api/pay/transfer'
import type { TransferVO } from '@/api/pay/transfer'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { priceColumn } from '../money'

export const transferList: CrudListDescriptor<TransferVO> = {
  name: '转账订单',
  api: PayTransferApi,
  permission: 'pay:transfer',
  filters: [
    { field: 'no', label: '转账单号', kind: 'input', placeholder: '请输入转账单号' },
    { field: 'channelCode', label: '转账渠道', kind: 'dictSelect', dictType: DICT_TYPE.PAY_CHANNEL_CODE, valueType: 'str', placeholder: '请选择支付渠道' },
    { field: 'merchantTransferId', label: '商户单号', kind: 'input', placeholder: '请输入商户单号' },
    { field: 'type', label: '类型', kind: 'dictSelect', dictType: DICT_TYPE.PAY_TRANSFER_TYPE, placeholder: '请选择类型' },
    { field: 'status', label: '转账状态', kind: 'dictSelect', dictType: DICT_TYPE.PAY_TRANSFER_STATUS, placeholder: '请选择转账状态' },
    { field: 'userName', label: '收款人姓名', kind: 'input', placeholder: '请输入收款人姓名' },
    { field: 'channelTransferNo', label: '渠道单号', kind: 'input', placeholder: '请输入渠道单号' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'appId', label: '应用编号' },
    { field: 'type', label: '类型', kind: 'dict', dictType: DICT_TYPE.PAY_TRANSFER_TYPE, width: 120 },
    priceColumn('price', '转账金额', undefined, '￥'),
    { field: 'status', label: '转账状态', kind: 'dict', dictType: DICT_TYPE.PAY_TRANSFER_STATUS, width: 120 },
    { field: 'transferNumbers', label: '订单号', width: 300 },
    { field: 'userName', label: '收款人姓名', width: 120 },
    { field: 'account', label: '收款账号', width: 200 },
    { field: 'subject', label: '转账标题', width: 120 },
    { field: 'channelCode', label: '转账渠道', kind: 'dict', dictType: DICT_TYPE.PAY_CHANNEL_CODE },
    { field: 'successTime', label: '转账成功时间', kind: 'date' },
  ],
  actions: { create: false, edit: false, delete: false },
}

// The demo transfers: created here in yuan (sent in fen), then started through CreatePayTransfer.

import { DemoTransferApi } from '@/api/pay/demo/transfer'
import type { DemoTransferVO } from '@/api/pay/demo/transfer'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { yuanToFen } from '@/utils'
import { DICT_TYPE } from '@/utils/dict'

import { priceColumn } from '../../money'

/** Transfer types the demo can start: Alipay (1) and WeChat (2) balances. */
export const TRANSFER_TYPE = { ALIPAY: 1, WEIXIN: 2 } as const

export const demoTransferList: CrudListDescriptor<DemoTransferVO> = {
  name: '示例转账',
  api: DemoTransferApi,
  permission: 'pay:demo-transfer',
  filters: [],
  columns: [
    { field: 'id', label: '订单编号' },
    { field: 'type', label: '转账类型', kind: 'dict', dictType: DICT_TYPE.PAY_TRANSFER_TYPE, width: 120 },
    priceColumn('price', '转账金额', undefined, '￥'),
    { field: 'userName', label: '收款人姓名', width: 120 },
    { field: 'alipayLogonId', label: '支付宝登录账号', width: 180 },
    { field: 'openid', label: '微信 openid', width: 120 },
    { field: 'transferStatus', label: '转账状态', kind: 'dict', dictType: DICT_TYPE.PAY_TRANSFER_STATUS },
    { field: 'payTransferId', label: '转账单号' },
    { field: 'payChannelCode', label: '支付渠道' },
    { field: 'transferTime', label: '转账时间', kind: 'date' },
  ],
  actions: { create: '创建业务转账单 ', edit: false, delete: false },
  actionsWidth: 100,
}

export const demoTransferForm: CrudFormDescriptor<DemoTransferVO> = {
  api: {
    get: DemoTransferApi.get,
    // The form takes yuan; the server keeps fen.
    create: (data) => DemoTransferApi.create({ ...data, price: yuanToFen(data.price) }),
    update: DemoTransferApi.update,
  },
  width: '600px',
  labelWidth: '120px',
  initial: () => ({ type: TRANSFER_TYPE.ALIPAY, price: undefined, userName: '', alipayLogonId: '', openid: '' }),
  fields: [
    { field: 'type', label: '转账类型', kind: 'dictRadio', dictType: DICT_TYPE.PAY_TRANSFER_TYPE },
    { field: 'price', label: '转账金额(元)', kind: 'number', placeholder: '请输入转账金额', width: '200px', props: { min: 0, precision: 2, step: 0.01 } },
    { field: 'userName', label: '收款人姓名', kind: 'input', placeholder: '请输入收款人姓名' },
    {
      field: 'alipayLogonId',
      label: '支付宝登录账号',
      kind: 'input',
      placeholder: '请输入支付宝登录账号',
      shownWhen: (data) => data.type === TRANSFER_TYPE.ALIPAY,
    },
    { field: 'openid', label: '微信 openid', kind: 'input', placeholder: '请输入微信 openid', shownWhen: (data) => data.type === TRANSFER_TYPE.WEIXIN },
  ],
  rules: {
    type: [{ required: true, message: '转账类型不能为空', trigger: 'change' }],
    price: [{ required: true, message: '转账金额不能为空', trigger: 'blur' }],
  },
}

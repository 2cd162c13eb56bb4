// The withdrawal requests and their audit.

import { BrokerageWithdrawApi } from '@/api/mall/trade/brokerage/withdraw'
import type { BrokerageWithdrawVO } from '@/api/mall/trade/brokerage/withdraw'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { BrokerageWithdrawStatusEnum, BrokerageWithdrawTypeEnum } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const brokerageWithdrawList: CrudListDescriptor<BrokerageWithdrawVO> = {
  name: '佣金提现',
  api: BrokerageWithdrawApi,
  permission: 'trade:brokerage-withdraw',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'type', label: '提现类型', kind: 'dictSelect', dictType: DICT_TYPE.BROKERAGE_WITHDRAW_TYPE, placeholder: '请选择提现类型' },
    { field: 'accountNo', label: '账号', kind: 'input', placeholder: '请输入账号' },
    { field: 'bankName', label: '提现银行', kind: 'dictSelect', dictType: DICT_TYPE.BROKERAGE_BANK_NAME, placeholder: '请选择提现银行' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.BROKERAGE_WITHDRAW_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '申请时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 60 },
    { field: 'userId', label: '用户信息', minWidth: 120 },
    { field: 'price', label: '提现金额', minWidth: 120 },
    { field: 'type', label: '提现方式', minWidth: 250 },
    { field: 'accountQrCodeUrl', label: '收款码', minWidth: 70 },
    { field: 'createTime', label: '申请时间', kind: 'date' },
    { field: 'remark', label: '备注', minWidth: 100 },
    { field: 'status', label: '状态', minWidth: 200 },
  ],
  actions: { create: false, edit: false, delete: false },
  actionsWidth: 110,
  actionsFixed: true,
}

/** The amount line's label, its two characters set apart by an ideographic space as the fee line's three. */
export const AMOUNT_LABEL = '金　额：￥'

/** Only requests under audit can be approved or rejected. */
export function auditable(row: Pick<BrokerageWithdrawVO, 'status'>): boolean {
  return row.status === BrokerageWithdrawStatusEnum.AUDITING.status
}

/** A withdrawal to the wallet has no account to show. */
export function toWallet(row: Pick<BrokerageWithdrawVO, 'type'>): boolean {
  return row.type === BrokerageWithdrawTypeEnum.WALLET.type
}

export function toBankCard(row: Pick<BrokerageWithdrawVO, 'type'>): boolean {
  return row.type === BrokerageWithdrawTypeEnum.BANK.type
}

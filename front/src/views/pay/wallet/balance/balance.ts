// The member wallets.

import { PayWalletApi } from '@/api/pay/wallet/balance'
import type { WalletVO } from '@/api/pay/wallet/balance'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { yuanColumn } from '../../money'

export const walletList: CrudListDescriptor<WalletVO> = {
  name: '钱包余额',
  api: PayWalletApi,
  permission: 'pay:wallet',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'userType', label: '用户类型', kind: 'dictSelect', dictType: DICT_TYPE.USER_TYPE, placeholder: '请选择用户类型' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'userId', label: '用户编号' },
    { field: 'userType', label: '用户类型', kind: 'dict', dictType: DICT_TYPE.USER_TYPE },
    yuanColumn('balance', '余额'),
    yuanColumn('totalExpense', '累计支出'),
    yuanColumn('totalRecharge', '累计充值'),
    yuanColumn('freezePrice', '冻结金额'),
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { create: false, edit: false, delete: false },
}

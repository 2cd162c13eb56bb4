// The wallet recharge packages: amounts typed in yuan, kept in fen.

import { WalletRechargePackageApi, WalletRechargePackageFormApi } from '@/api/pay/wallet/rechargePackage'
import type { WalletRechargePackageVO } from '@/api/pay/wallet/rechargePackage'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

import { yuanColumn } from '../../money'

export const rechargePackageList: CrudListDescriptor<WalletRechargePackageVO> = {
  name: '充值套餐',
  api: WalletRechargePackageApi,
  permission: 'pay:wallet-recharge-package',
  filters: [
    { field: 'name', label: '套餐名', kind: 'input', placeholder: '请输入套餐名' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '套餐名' },
    yuanColumn('payPrice', '支付金额'),
    yuanColumn('bonusPrice', '赠送金额'),
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

const yuanInput = { min: 0, precision: 2, step: 0.01, controlsPosition: 'right' }

export const rechargePackageForm: CrudFormDescriptor<WalletRechargePackageVO> = {
  api: WalletRechargePackageFormApi,
  labelWidth: '150px',
  initial: () => ({ id: undefined, name: '', payPrice: undefined, bonusPrice: undefined, status: EnableStatus.ENABLE }),
  fields: [
    { field: 'name', label: '套餐名', kind: 'input', placeholder: '请输入套餐名' },
    { field: 'payPrice', label: '支付金额(元)', kind: 'number', placeholder: '请输入支付金额', props: yuanInput },
    { field: 'bonusPrice', label: '赠送金额(元)', kind: 'number', placeholder: '请输入赠送金额', props: yuanInput },
    { field: 'status', label: '开启状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    name: [{ required: true, message: '套餐名不能为空', trigger: 'blur' }],
    payPrice: [{ required: true, message: '支付金额不能为空', trigger: 'blur' }],
    bonusPrice: [{ required: true, message: '赠送金额不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
  },
}

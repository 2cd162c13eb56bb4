// The receivable list and form, and the amount a receivable proposes.

import { ReceivableApi } from '@/api/crm/receivable'
import type { ReceivableVO } from '@/api/crm/receivable'
import type { ContractVO } from '@/api/crm/contract'
import type { ColumnSpec, CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import { formatDate } from '@/utils/formatTime'
import { moneyText, outstandingMoney } from '@/utils/money'

import { customerOptions, ownerOptions, signedInUserId } from '../components/crmOptions'

/** A date without its time ("回款日期"). */
export const dayText = (value: number | undefined | null): string => (value ? formatDate(value, 'YYYY-MM-DD') : '')

/** What a contract still has to bring in: its amount less what approved receivables brought, to the fen. */
export function proposedPrice(contract: Pick<ContractVO, 'totalPrice' | 'totalReceivablePrice'> | undefined): number | undefined {
  return contract ? outstandingMoney(contract.totalPrice, contract.totalReceivablePrice) : undefined
}

/** Who and what a new receivable is for: a customer, a contract, and for an instalment its plan's `id`, `price` and `returnType`. */
export interface ReceivableContext {
  customerId?: number
  contractId?: number
  id?: number
  price?: number
  returnType?: number
}

/** The form's context for recording the receivable of an instalment. */
export const planContext = (plan: { id?: number; customerId?: number; contractId?: number; price?: number; returnType?: number }): ReceivableContext => ({
  customerId: plan.customerId,
  contractId: plan.contractId,
  id: plan.id,
  price: plan.price,
  returnType: plan.returnType,
})

/** An instalment as the form's "回款期数" names it. */
export const periodLabel = (period: number | undefined): string => `第 ${period ?? ''} 期`

/** The list's columns; the to-do list of receivables awaiting approval shows them too. */
export const receivableColumns: ColumnSpec<ReceivableVO>[] = [
  { field: 'no', label: '回款编号', minWidth: 180 },
  { field: 'customerName', label: '客户名称', minWidth: 160 },
  { field: 'contractNo', label: '合同编号', minWidth: 180 },
  { field: 'returnTime', label: '回款日期', width: 120, formatter: (row) => dayText(row.returnTime) },
  { field: 'price', label: '回款金额(元)', width: 140, formatter: (row) => moneyText(row.price) },
  { field: 'returnType', label: '回款方式', kind: 'dict', dictType: DICT_TYPE.CRM_RECEIVABLE_RETURN_TYPE, width: 130 },
  { field: 'remark', label: '备注', width: 200, tooltip: true },
  { field: 'contractTotalPrice', label: '合同金额（元）', width: 140, formatter: (row) => moneyText(row.contract?.totalPrice) },
  { field: 'ownerUserName', label: '负责人', width: 100 },
  { field: 'ownerUserDeptName', label: '所属部门', width: 120 },
  { field: 'updateTime', label: '更新时间', kind: 'date' },
  { field: 'createTime', label: '创建时间', kind: 'date' },
  { field: 'creatorName', label: '创建人', width: 100 },
  { field: 'auditStatus', label: '回款状态', kind: 'dict', dictType: DICT_TYPE.CRM_AUDIT_STATUS, width: 120 },
]

export const receivableList: CrudListDescriptor<ReceivableVO> = {
  name: '回款',
  api: ReceivableApi,
  permission: 'crm:receivable',
  // The scene is set by the tabs and survives a reset.
  fixedQuery: { sceneType: '1' },
  keepOnReset: ['sceneType'],
  filters: [
    { field: 'no', label: '回款编号', kind: 'input', placeholder: '请输入回款编号' },
    { field: 'customerId', label: '客户名称', kind: 'select', options: () => customerOptions.value, props: { filterable: true }, placeholder: '请选择客户' },
  ],
  columns: receivableColumns,
  actionsFixed: true,
  actionsWidth: 200,
  exportable: true,
}

export const receivableForm: CrudFormDescriptor<ReceivableVO> = {
  api: ReceivableApi,
  width: '800',
  labelWidth: '110px',
  initial: () => ({
    id: undefined,
    no: undefined,
    ownerUserId: signedInUserId(),
    customerId: undefined,
    contractId: undefined,
    planId: undefined,
    returnType: undefined,
    price: undefined,
    returnTime: undefined,
    remark: '',
  }),
  fields: [
    { field: 'no', label: '回款编号', kind: 'input', placeholder: '保存时自动生成', props: { disabled: true } },
    { field: 'ownerUserId', label: '负责人', kind: 'select', options: () => ownerOptions.value, props: { filterable: true }, placeholder: '请选择负责人' },
    { field: 'customerId', label: '客户名称', kind: 'select', placeholder: '请选择客户' },
    { field: 'contractId', label: '合同名称', kind: 'select', placeholder: '请选择合同' },
    { field: 'planId', label: '回款期数', kind: 'select', placeholder: '请选择回款期数' },
    { field: 'returnType', label: '回款方式', kind: 'dictSelect', dictType: DICT_TYPE.CRM_RECEIVABLE_RETURN_TYPE, placeholder: '请选择回款方式' },
    { field: 'price', label: '回款金额', kind: 'number', placeholder: '请输入回款金额', props: { min: 0, precision: 2, class: 'w-full!' } },
    { field: 'returnTime', label: '回款日期', kind: 'date', placeholder: '选择回款日期', props: { valueFormat: 'x', class: 'w-full!' } },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输入备注' },
  ],
  rules: {
    customerId: [{ required: true, message: '客户不能为空', trigger: 'change' }],
    contractId: [{ required: true, message: '合同不能为空', trigger: 'change' }],
    price: [{ required: true, message: '回款金额不能为空', trigger: 'blur' }],
    returnTime: [{ required: true, message: '回款日期不能为空', trigger: 'change' }],
  },
}

// The receivable plan list and form: a contract's instalments and how much of each came in.

import { ReceivablePlanApi } from '@/api/crm/receivable/plan'
import type { ReceivablePlanVO } from '@/api/crm/receivable/plan'
import type { ColumnSpec, CrudFormDescriptor, CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import { moneyText, outstandingMoney } from '@/utils/money'

import { customerOptions, ownerOptions, signedInUserId } from '../../components/crmOptions'
import { dayText } from '../receivable'

/** "我负责的" and "下属负责的": the plan list's scenes. */
export const PLAN_SCENES: FieldOption[] = [
  { value: '1', label: '我负责的' },
  { value: '3', label: '下属负责的' },
]

/** What came in for the instalment: its receivable's amount, 0 without one. */
export const receivedPrice = (plan: ReceivablePlanVO): number => plan.receivable?.price ?? 0

/** What the instalment still waits for: its amount less its receivable's, to the fen. */
export const outstandingPrice = (plan: ReceivablePlanVO): number => outstandingMoney(plan.price, plan.receivable?.price)

/** Once a receivable was recorded for the instalment, none is created again. */
export const hasReceivable = (plan: ReceivablePlanVO): boolean => plan.receivableId !== null && plan.receivableId !== undefined

/** The list's columns; the to-do list of instalments due shows them too. */
export const planColumns: ColumnSpec<ReceivablePlanVO>[] = [
  { field: 'customerName', label: '客户名称', minWidth: 160 },
  { field: 'contractNo', label: '合同编号', minWidth: 180 },
  { field: 'period', label: '期数', width: 80 },
  { field: 'price', label: '计划回款金额（元）', width: 150, formatter: (row) => moneyText(row.price) },
  { field: 'returnTime', label: '计划回款日期', width: 120, formatter: (row) => dayText(row.returnTime) },
  { field: 'remindDays', label: '提前几天提醒', width: 120 },
  { field: 'remindTime', label: '提醒日期', width: 120, formatter: (row) => dayText(row.remindTime) },
  { field: 'returnType', label: '回款方式', kind: 'dict', dictType: DICT_TYPE.CRM_RECEIVABLE_RETURN_TYPE, width: 130 },
  { field: 'remark', label: '备注', width: 200, tooltip: true },
  { field: 'ownerUserName', label: '负责人', width: 100 },
  { field: 'receivedPrice', label: '实际回款金额（元）', width: 150, formatter: (row) => moneyText(receivedPrice(row)) },
  { field: 'receivedTime', label: '实际回款日期', width: 120, formatter: (row) => dayText(row.receivable?.returnTime) },
  { field: 'outstandingPrice', label: '未回款金额（元）', width: 150, formatter: (row) => moneyText(outstandingPrice(row)) },
  { field: 'updateTime', label: '更新时间', kind: 'date' },
  { field: 'createTime', label: '创建时间', kind: 'date' },
  { field: 'creatorName', label: '创建人', width: 100 },
]

export const planList: CrudListDescriptor<ReceivablePlanVO> = {
  name: '回款计划',
  api: ReceivablePlanApi,
  permission: 'crm:receivable-plan',
  fixedQuery: { sceneType: '1' },
  keepOnReset: ['sceneType'],
  filters: [
    { field: 'customerId', label: '客户名称', kind: 'select', options: () => customerOptions.value, props: { filterable: true }, placeholder: '请选择客户' },
    { field: 'contractNo', label: '合同编号', kind: 'input', placeholder: '请输入合同编号' },
  ],
  columns: planColumns,
  // " 创建回款 " comes before " 编辑 ": the page draws both.
  actions: { edit: false },
  actionsFixed: true,
  actionsWidth: 200,
  exportable: true,
}

export const planForm: CrudFormDescriptor<ReceivablePlanVO> = {
  api: ReceivablePlanApi,
  width: '800',
  labelWidth: '120px',
  initial: () => ({
    id: undefined,
    period: undefined,
    ownerUserId: signedInUserId(),
    customerId: undefined,
    contractId: undefined,
    price: undefined,
    returnTime: undefined,
    remindDays: undefined,
    returnType: undefined,
    remark: '',
  }),
  fields: [
    { field: 'period', label: '还款期数', kind: 'input', placeholder: '保存时自动生成', props: { disabled: true } },
    { field: 'ownerUserId', label: '负责人', kind: 'select', options: () => ownerOptions.value, props: { filterable: true }, placeholder: '请选择负责人' },
    { field: 'customerId', label: '客户名称', kind: 'select', placeholder: '请选择客户' },
    { field: 'contractId', label: '合同名称', kind: 'select', placeholder: '请选择合同' },
    { field: 'price', label: '计划回款金额', kind: 'number', placeholder: '请输入计划回款金额', props: { min: 0, precision: 2, class: 'w-full!' } },
    { field: 'returnTime', label: '计划回款日期', kind: 'date', placeholder: '选择计划回款日期', props: { valueFormat: 'x', class: 'w-full!' } },
    { field: 'remindDays', label: '提前几天提醒', kind: 'number', placeholder: '请输入提前几天提醒', props: { min: 0, precision: 0, class: 'w-full!' } },
    { field: 'returnType', label: '回款方式', kind: 'dictSelect', dictType: DICT_TYPE.CRM_RECEIVABLE_RETURN_TYPE, placeholder: '请选择回款方式' },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输入备注' },
  ],
  rules: {
    ownerUserId: [{ required: true, message: '负责人不能为空', trigger: 'change' }],
    customerId: [{ required: true, message: '客户编号不能为空', trigger: 'change' }],
    contractId: [{ required: true, message: '合同编号不能为空', trigger: 'change' }],
    price: [{ required: true, message: '计划回款金额不能为空', trigger: 'blur' }],
    returnTime: [{ required: true, message: '计划回款日期不能为空', trigger: 'change' }],
  },
}

// The contract list and form.

import { ContractApi, ContractAuditStatus } from '@/api/crm/contract'
import type { ContractVO } from '@/api/crm/contract'
import type { ColumnSpec, CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import { formatDate } from '@/utils/formatTime'
import { moneyText, outstandingMoney } from '@/utils/money'

import { customerOptions, ownerOptions, signedInUserId } from '../components/crmOptions'

/** Only drafts are edited and submitted; the others are followed in their approval. */
export const isDraft = (contract: Pick<ContractVO, 'auditStatus'>): boolean => Number(contract.auditStatus ?? ContractAuditStatus.DRAFT) === ContractAuditStatus.DRAFT

/** What is still to be received: amount − received, to the fen. */
export const unreceivedText = (contract: Pick<ContractVO, 'totalPrice' | 'totalReceivablePrice'>): string =>
  moneyText(outstandingMoney(contract.totalPrice, contract.totalReceivablePrice))

const day = (value: number | undefined) => (value ? formatDate(value, 'YYYY-MM-DD') : '')

/** The columns of the contract list, also shown by the to-do lists of contracts. */
export const contractColumns: Array<ColumnSpec<ContractVO>> = [
  { field: 'no', label: '合同编号', width: 180 },
  { field: 'name', label: '合同名称', minWidth: 160 },
  { field: 'customerName', label: '客户名称', minWidth: 160 },
  { field: 'businessName', label: '商机名称', minWidth: 160 },
  { field: 'totalPrice', label: '合同金额（元）', width: 140, formatter: (row) => moneyText(row.totalPrice) },
  { field: 'orderDate', label: '下单时间', width: 120, formatter: (row) => day(row.orderDate) },
  { field: 'startTime', label: '合同开始时间', width: 120, formatter: (row) => day(row.startTime) },
  { field: 'endTime', label: '合同结束时间', width: 120, formatter: (row) => day(row.endTime) },
  { field: 'contactName', label: '客户签约人', width: 130 },
  { field: 'signUserName', label: '公司签约人', width: 130 },
  { field: 'remark', label: '备注', width: 200, tooltip: true },
  { field: 'totalReceivablePrice', label: '已回款金额（元）', width: 140, formatter: (row) => moneyText(row.totalReceivablePrice ?? 0) },
  { field: 'unreceivedPrice', label: '未回款金额（元）', width: 140, formatter: (row) => unreceivedText(row) },
  { field: 'contactLastTime', label: '最后跟进时间', kind: 'date' },
  { field: 'ownerUserName', label: '负责人', width: 100 },
  { field: 'ownerUserDeptName', label: '所属部门', width: 120 },
  { field: 'updateTime', label: '更新时间', kind: 'date' },
  { field: 'createTime', label: '创建时间', kind: 'date' },
  { field: 'creatorName', label: '创建人', width: 100 },
  { field: 'auditStatus', label: '合同状态', kind: 'dict', dictType: DICT_TYPE.CRM_AUDIT_STATUS, width: 120 },
]

export const contractList: CrudListDescriptor<ContractVO> = {
  name: '合同',
  api: ContractApi,
  permission: 'crm:contract',
  // The scene is set by the tabs and survives a reset.
  fixedQuery: { sceneType: '1' },
  keepOnReset: ['sceneType'],
  filters: [
    { field: 'no', label: '合同编号', kind: 'input', placeholder: '请输入合同编号' },
    { field: 'name', label: '合同名称', kind: 'input', placeholder: '请输入合同名称' },
    { field: 'customerId', label: '客户', kind: 'select', options: () => customerOptions.value, placeholder: '请选择客户' },
    { field: 'orderDate', label: '下单日期', kind: 'dateRange', initial: [] },
  ],
  columns: contractColumns,
  // Editing is a draft's only: the row links are the page's own.
  actions: { edit: false },
  actionsFixed: true,
  actionsWidth: 260,
  exportable: true,
}


/** Dates are kept as timestamps. */
const dateProps = { valueFormat: 'x' }

export const contractForm: CrudFormDescriptor<ContractVO> = {
  api: ContractApi,
  width: '1280',
  labelWidth: '110px',
  initial: () => ({
    id: undefined,
    no: undefined,
    name: '',
    ownerUserId: signedInUserId(),
    customerId: undefined,
    businessId: undefined,
    orderDate: undefined,
    startTime: undefined,
    endTime: undefined,
    signUserId: undefined,
    signContactId: undefined,
    remark: '',
    discountPercent: 0,
    totalProductPrice: 0,
    totalPrice: 0,
    products: [],
  }),
  fields: [
    { field: 'no', label: '合同编号', kind: 'input', placeholder: '保存时自动生成', props: { disabled: true } },
    { field: 'name', label: '合同名称', kind: 'input', placeholder: '请输入合同名称' },
    // The owner changes by transfer only.
    { field: 'ownerUserId', label: '负责人', kind: 'select', options: () => ownerOptions.value, fixedOnUpdate: true, placeholder: '请选择负责人' },
    { field: 'customerId', label: '客户名称', kind: 'select', placeholder: '请选择客户' },
    { field: 'businessId', label: '商机名称', kind: 'select', placeholder: '请选择商机' },
    { field: 'orderDate', label: '下单日期', kind: 'date', placeholder: '选择下单日期', props: dateProps },
    { field: 'startTime', label: '开始时间', kind: 'date', placeholder: '选择开始时间', props: dateProps },
    { field: 'endTime', label: '结束时间', kind: 'date', placeholder: '选择结束时间', props: dateProps },
    { field: 'signUserId', label: '公司签约人', kind: 'select', options: () => ownerOptions.value, placeholder: '请选择公司签约人' },
    { field: 'signContactId', label: '客户签约人', kind: 'select', placeholder: '请选择客户签约人' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
  ],
  rules: {
    name: [{ required: true, message: '合同名称不能为空', trigger: 'blur' }],
    ownerUserId: [{ required: true, message: '负责人不能为空', trigger: 'change' }],
    customerId: [{ required: true, message: '客户不能为空', trigger: 'change' }],
    orderDate: [{ required: true, message: '下单日期不能为空', trigger: 'change' }],
  },
}

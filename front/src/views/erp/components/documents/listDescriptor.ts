// The list of a document member as a list descriptor: its filters and columns by family.

import type { Id } from '@/api/crud'
import type { ColumnSpec, CrudListDescriptor, FieldOption, FieldSpec } from '@/components/CrudList/types'
import { erpCountTableColumnFormatter, erpPriceTableColumnFormatter } from '@/utils'
import { DICT_TYPE } from '@/utils/dict'
import { dateFormatter2 } from '@/utils/formatTime'

import { outstandingText } from '../amounts'
import type { ErpDocumentMember } from './members'

export type DocumentRow = Record<string, unknown> & { id: number; status?: number }

/** The choices the filters offer, loaded after the first page. */
export interface DocumentChoices {
  products: () => FieldOption[]
  parties: () => FieldOption[]
  users: () => FieldOption[]
  warehouses: () => FieldOption[]
  accounts: () => FieldOption[]
}

/** Field of the outstanding column (total − settled, in red unless settled in full). */
export const OUTSTANDING = 'outstanding'

const price = (_row: DocumentRow, value: unknown) => erpPriceTableColumnFormatter(undefined, undefined, value as number)
const count = (_row: DocumentRow, value: unknown) => erpCountTableColumnFormatter(undefined, undefined, value as number)
const day = (row: DocumentRow, value: unknown) => dateFormatter2(row, undefined, value as number)

function statusOptions(labels: [string, string, string]): FieldOption[] {
  return labels.map((label, index) => ({ label, value: String(index) }))
}

function filtersOf(member: ErpDocumentMember, choices: DocumentChoices): FieldSpec[] {
  const select = (field: string, label: string, options: () => FieldOption[], placeholder: string): FieldSpec => ({
    field, label, kind: 'select', options, placeholder, props: { filterable: true },
  })
  const no: FieldSpec = { field: 'no', label: member.noLabel, kind: 'input', placeholder: member.noPlaceholder }
  const product = select('productId', '产品', choices.products, '请选择产品')
  const time: FieldSpec = { field: member.timeField, label: member.timeLabel, kind: 'dateRange' }
  const party = member.party ? [select(member.party.field, member.party.label, choices.parties, member.party.filterPlaceholder)] : []
  const creator = select('creator', '创建人', choices.users, '请选择创建人')
  const status: FieldSpec = { field: 'status', label: member.family === 'take' ? '审核状态' : '状态', kind: 'dictSelect', dictType: DICT_TYPE.ERP_AUDIT_STATUS, placeholder: member.statusPlaceholder }
  const remark: FieldSpec = { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' }
  const warehouse = member.warehouseFilter ? [select(member.warehouseFilter, '仓库', choices.warehouses, '请选择仓库')] : []

  if (member.order) {
    const { progress } = member.order
    return [
      no, product, time, ...party, creator, status, remark,
      { field: progress.statusField, label: progress.label, kind: 'select', options: statusOptions(progress.options), placeholder: progress.placeholder },
      { field: 'returnStatus', label: '退货数量', kind: 'select', options: statusOptions(['未退货', '部分退货', '全部退货']), placeholder: '请选择退货数量' },
    ]
  }
  if (member.take) {
    const { settleStatus } = member.take
    const settlePlaceholder = settleStatus.field === 'refundStatus' ? '请选择退款状态' : '请选择有款状态'
    return [
      no, product, time, ...party, select('warehouseId', '仓库', choices.warehouses, '请选择仓库'), creator,
      { field: 'orderNo', label: '关联订单', kind: 'input', placeholder: '请输入关联订单' },
      select('accountId', '结算账户', choices.accounts, '请选择结算账户'),
      { field: settleStatus.field, label: settleStatus.label, kind: 'select', options: statusOptions(settleStatus.options), placeholder: settlePlaceholder },
      status, remark,
    ]
  }
  if (member.finance) {
    return [
      no, time, ...party, creator,
      select('financeUserId', '财务人员', choices.users, '请选择财务人员'),
      select('accountId', member.finance.accountLabel, choices.accounts, member.finance.accountPlaceholder),
      status, remark,
      { field: 'bizNo', label: '采购单号', kind: 'input', placeholder: '请输入采购单号' },
    ]
  }
  return [no, product, time, ...party, ...warehouse, creator, status, remark]
}

function columnsOf(member: ErpDocumentMember): ColumnSpec<DocumentRow>[] {
  const no: ColumnSpec<DocumentRow> = { field: 'no', label: member.noLabel, minWidth: 180 }
  const products: ColumnSpec<DocumentRow> = { field: 'productNames', label: '产品信息', minWidth: 200, tooltip: true }
  const party: ColumnSpec<DocumentRow>[] = member.party ? [{ field: member.party.nameField, label: member.party.label, minWidth: 120 }] : []
  const time: ColumnSpec<DocumentRow> = { field: member.timeField, label: member.timeLabel, width: 120, formatter: day }
  const creator: ColumnSpec<DocumentRow> = { field: 'creatorName', label: '创建人' }
  const totalCount: ColumnSpec<DocumentRow> = { field: 'totalCount', label: member.family === 'stock' ? '数量' : '总数量', formatter: count }

  if (member.order) {
    return [
      no, products, ...party, time, creator, totalCount,
      { field: member.order.progress.field, label: member.order.progress.label, formatter: count },
      { field: 'returnCount', label: '退货数量', formatter: count },
      { field: 'totalProductPrice', label: '金额合计', formatter: price },
      { field: 'totalPrice', label: '含税金额', formatter: price },
      { field: 'depositPrice', label: member.order.depositLabel, formatter: price },
    ]
  }
  if (member.take) {
    const { settled } = member.take
    return [
      no, products, ...party, time, creator, totalCount,
      { field: 'totalPrice', label: settled.total, formatter: price },
      { field: settled.field, label: settled.done, formatter: price },
      { field: OUTSTANDING, label: settled.left, formatter: (row) => outstandingText(row.totalPrice as number, row[settled.field] as number) },
    ]
  }
  if (member.finance) {
    const { finance } = member
    return [
      no, ...party, time, creator,
      { field: 'financeUserName', label: '财务人员' },
      { field: 'accountName', label: finance.accountLabel },
      { field: 'totalPrice', label: finance.totalLabel, formatter: price },
      { field: 'discountPrice', label: '优惠金额', formatter: price },
      { field: finance.nowField, label: finance.netLabel, formatter: price },
    ]
  }
  return [no, products, ...party, time, creator, totalCount, { field: 'totalPrice', label: '金额', formatter: price }]
}

/** The member's list: deleting one or many sends `delete?ids=`. */
export function documentList(member: ErpDocumentMember, choices: DocumentChoices): CrudListDescriptor<DocumentRow> {
  const api = member.api
  return {
    name: member.exportName,
    api: {
      page: api.page as CrudListDescriptor<DocumentRow>['api']['page'],
      get: api.get as CrudListDescriptor<DocumentRow>['api']['get'],
      delete: (id: Id) => api.delete([id]),
      deleteList: (ids: Id[]) => api.delete(ids),
      export: api.export,
    },
    permission: member.permission,
    filters: filtersOf(member, choices),
    columns: columnsOf(member),
    exportable: true,
    batchDelete: true,
  }
}

// The to-do page: its menu, the counts of its badges and the lists behind them.

import { getFollowClueCount, getFollowCustomerCount, getPutPoolRemindCustomerCount, getPutPoolRemindCustomerPage, getTodayContactCustomerCount } from '@/api/crm/backlog'
import { ClueApi } from '@/api/crm/clue'
import type { ClueVO } from '@/api/crm/clue'
import { ContractApi, getContractAuditCount, getContractRemindCount } from '@/api/crm/contract'
import type { ContractVO } from '@/api/crm/contract'
import { CustomerApi } from '@/api/crm/customer'
import type { CustomerVO } from '@/api/crm/customer'
import { getReceivableAuditCount, ReceivableApi } from '@/api/crm/receivable'
import type { ReceivableVO } from '@/api/crm/receivable'
import { getReceivablePlanRemindCount, ReceivablePlanApi } from '@/api/crm/receivable/plan'
import type { ReceivablePlanVO } from '@/api/crm/receivable/plan'
import type { CrudListDescriptor, FieldOption } from '@/components/CrudList/types'

import { clueList } from '../clue/clue'
import { contractColumns } from '../contract/contract'
import { customerList } from '../customer/customer'
import { receivableColumns } from '../receivable/receivable'
import { planColumns } from '../receivable/plan/plan'

export const FOLLOWUP_STATUS: FieldOption[] = [
  { value: false, label: '待跟进' },
  { value: true, label: '已跟进' },
]

export const SCENE_TYPES: FieldOption[] = [
  { value: 1, label: '我负责的' },
  { value: 2, label: '我参与的' },
  { value: 3, label: '下属负责的' },
]

export const CONTACT_STATUS: FieldOption[] = [
  { value: 1, label: '今日需联系' },
  { value: 2, label: '已逾期' },
  { value: 3, label: '已联系' },
]

export const AUDIT_STATUS: FieldOption[] = [
  { value: 10, label: '待审批' },
  { value: 20, label: '审核通过' },
  { value: 30, label: '审核不通过' },
]

export const RECEIVABLE_REMIND_TYPE: FieldOption[] = [
  { value: 1, label: '待回款' },
  { value: 2, label: '已逾期' },
  { value: 3, label: '已回款' },
]

export const CONTRACT_EXPIRY_TYPE: FieldOption[] = [
  { value: 1, label: '即将过期' },
  { value: 2, label: '已过期' },
]

export type BacklogKey =
  | 'customerTodayContact'
  | 'clueFollow'
  | 'customerFollow'
  | 'customerPutPoolRemind'
  | 'contractAudit'
  | 'receivableAudit'
  | 'receivablePlanRemind'
  | 'contractRemind'

/** The menu entries in their order, each with the call of its badge's count. */
export const BACKLOG_MENU: ReadonlyArray<{ key: BacklogKey; name: string; count: () => Promise<number> }> = [
  { key: 'customerTodayContact', name: '今日需联系客户', count: getTodayContactCustomerCount },
  { key: 'clueFollow', name: '分配给我的线索', count: getFollowClueCount },
  { key: 'customerFollow', name: '分配给我的客户', count: getFollowCustomerCount },
  { key: 'customerPutPoolRemind', name: '待进入公海的客户', count: getPutPoolRemindCustomerCount },
  { key: 'contractAudit', name: '待审核合同', count: getContractAuditCount },
  { key: 'receivableAudit', name: '待审核回款', count: getReceivableAuditCount },
  { key: 'receivablePlanRemind', name: '待回款提醒', count: getReceivablePlanRemindCount },
  { key: 'contractRemind', name: '即将到期的合同', count: getContractRemindCount },
]

/** Every badge at 0 before its first answer. */
export const noCounts = (): Record<BacklogKey, number> =>
  Object.fromEntries(BACKLOG_MENU.map(({ key }) => [key, 0])) as Record<BacklogKey, number>

/**
 * Asks every count at once; each badge takes its own answer when it arrives, and a count whose
 * request fails keeps its former value. Resolves once all have answered.
 */
export async function refreshCounts(
  counts: Record<BacklogKey, number>,
  menu: ReadonlyArray<{ key: BacklogKey; count: () => Promise<number> }> = BACKLOG_MENU,
): Promise<void> {
  await Promise.all(
    menu.map(async ({ key, count }) => {
      try {
        const value = await count()
        if (typeof value === 'number') counts[key] = value
      } catch (error) {
        console.warn(`[待办事项] ${key} 数量未更新:`, error instanceof Error ? error.message : error)
      }
    }),
  )
}

/** A radio filter of a to-do list: it reloads the list at once. */
export interface BacklogFilter {
  field: string
  label: string
  options: FieldOption[]
}

/** What a row offers besides opening its detail page: its approval, or a receivable for the instalment. */
export type BacklogRowAction = 'viewApproval' | 'createReceivable'

export interface BacklogList<Row> {
  descriptor: CrudListDescriptor<Row>
  filters: BacklogFilter[]
  /** The detail page a row's name opens. */
  detailRoute: string
  /** The column whose text opens the detail page; `name` unless given. */
  linkField?: string
  rowAction?: BacklogRowAction
}

/** A read-only list: the given query and columns, no buttons. */
function todo<Row>(name: string, api: CrudListDescriptor<Row>['api'], fixedQuery: Record<string, unknown>, columns: CrudListDescriptor<Row>['columns']): CrudListDescriptor<Row> {
  return { name, api, permission: 'crm:customer', fixedQuery, filters: [], searchButtons: false, columns, actions: { create: false, edit: false, delete: false } }
}

const customerColumns = customerList.columns

/** The rows each list shows. */
interface BacklogRows {
  customerTodayContact: CustomerVO
  clueFollow: ClueVO
  customerFollow: CustomerVO
  customerPutPoolRemind: CustomerVO
  contractAudit: ContractVO
  receivableAudit: ReceivableVO
  receivablePlanRemind: ReceivablePlanVO
  contractRemind: ContractVO
}

export const BACKLOG_LISTS: { [K in BacklogKey]: BacklogList<BacklogRows[K]> } = {
  customerTodayContact: {
    descriptor: todo('今日需联系客户', CustomerApi, { contactStatus: 1, sceneType: 1, pool: undefined }, customerColumns),
    filters: [
      { field: 'contactStatus', label: '状态', options: CONTACT_STATUS },
      { field: 'sceneType', label: '归属', options: SCENE_TYPES },
    ],
    detailRoute: 'CrmCustomerDetail',
  },
  clueFollow: {
    descriptor: { ...todo('分配给我的线索', ClueApi, { followUpStatus: false, transformStatus: false }, clueList.columns), permission: 'crm:clue' },
    filters: [{ field: 'followUpStatus', label: '状态', options: FOLLOWUP_STATUS }],
    detailRoute: 'CrmClueDetail',
  },
  customerFollow: {
    descriptor: todo('分配给我的客户', CustomerApi, { sceneType: 1, followUpStatus: false }, customerColumns),
    filters: [{ field: 'followUpStatus', label: '状态', options: FOLLOWUP_STATUS }],
    detailRoute: 'CrmCustomerDetail',
  },
  customerPutPoolRemind: {
    // The reminder list asks with `pool` true, as its server call has always been sent.
    descriptor: todo('待进入公海的客户', { ...CustomerApi, page: getPutPoolRemindCustomerPage }, { sceneType: 1, pool: true }, customerColumns),
    filters: [{ field: 'sceneType', label: '归属', options: SCENE_TYPES }],
    detailRoute: 'CrmCustomerDetail',
  },
  contractAudit: {
    descriptor: { ...todo('待审核合同', ContractApi, { sceneType: 1, auditStatus: 10 }, contractColumns), permission: 'crm:contract' },
    filters: [{ field: 'auditStatus', label: '合同状态', options: AUDIT_STATUS }],
    detailRoute: 'CrmContractDetail',
    rowAction: 'viewApproval',
  },
  receivableAudit: {
    descriptor: { ...todo('待审核回款', ReceivableApi, { auditStatus: 10 }, receivableColumns), permission: 'crm:receivable' },
    filters: [{ field: 'auditStatus', label: '合同状态', options: AUDIT_STATUS }],
    detailRoute: 'CrmReceivableDetail',
    linkField: 'no',
    rowAction: 'viewApproval',
  },
  receivablePlanRemind: {
    // The filter's label reads "合同状态", as the page has always shown it.
    descriptor: { ...todo('待回款提醒', ReceivablePlanApi, { remindType: 1 }, planColumns), permission: 'crm:receivable-plan' },
    filters: [{ field: 'remindType', label: '合同状态', options: RECEIVABLE_REMIND_TYPE }],
    detailRoute: 'CrmReceivablePlanDetail',
    linkField: 'period',
    rowAction: 'createReceivable',
  },
  contractRemind: {
    descriptor: { ...todo('即将到期的合同', ContractApi, { sceneType: '1', expiryType: 1 }, contractColumns), permission: 'crm:contract' },
    filters: [{ field: 'expiryType', label: '到期状态', options: CONTRACT_EXPIRY_TYPE }],
    detailRoute: 'CrmContractDetail',
    rowAction: 'viewApproval',
  },
}

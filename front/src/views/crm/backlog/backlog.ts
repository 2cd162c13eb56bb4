// The to-do page: its menu, the counts of its badges and the lists behind them.

import { getFollowClueCount, getFollowCustomerCount, getPutPoolRemindCustomerCount, getPutPoolRemindCustomerPage, getTodayContactCustomerCount } from '@/api/crm/backlog'
import { ClueApi } from '@/api/crm/clue'
import type { ClueVO } from '@/api/crm/clue'
import { CustomerApi } from '@/api/crm/customer'
import type { CustomerVO } from '@/api/crm/customer'
import type { CrudListDescriptor, FieldOption } from '@/components/CrudList/types'

import { clueList } from '../clue/clue'
import { customerList } from '../customer/customer'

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

export type BacklogKey = 'customerTodayContact' | 'clueFollow' | 'customerFollow' | 'customerPutPoolRemind'

/** The menu entries in their order, each with the call of its badge's count. */
export const BACKLOG_MENU: ReadonlyArray<{ key: BacklogKey; name: string; count: () => Promise<number> }> = [
  { key: 'customerTodayContact', name: '今日需联系客户', count: getTodayContactCustomerCount },
  { key: 'clueFollow', name: '分配给我的线索', count: getFollowClueCount },
  { key: 'customerFollow', name: '分配给我的客户', count: getFollowCustomerCount },
  { key: 'customerPutPoolRemind', name: '待进入公海的客户', count: getPutPoolRemindCustomerCount },
]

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

export interface BacklogList<Row> {
  descriptor: CrudListDescriptor<Row>
  filters: BacklogFilter[]
  /** The detail page a row's name opens. */
  detailRoute: string
}

/** A read-only list: the given query and columns, no buttons. */
function todo<Row>(name: string, api: CrudListDescriptor<Row>['api'], fixedQuery: Record<string, unknown>, columns: CrudListDescriptor<Row>['columns']): CrudListDescriptor<Row> {
  return { name, api, permission: 'crm:customer', fixedQuery, filters: [], searchButtons: false, columns, actions: { create: false, edit: false, delete: false } }
}

const customerColumns = customerList.columns

export const BACKLOG_LISTS: { [K in BacklogKey]: BacklogList<K extends 'clueFollow' ? ClueVO : CustomerVO> } = {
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
}

// Brokerage users (promoters): the list, the two look-up dialogs' texts and the embedded lists of
// a promoter's promoted users and promoted orders.

import { getBrokerageRecordPage } from '@/api/mall/trade/brokerage/record'
import type { BrokerageRecordVO } from '@/api/mall/trade/brokerage/record'
import { BrokerageUserApi } from '@/api/mall/trade/brokerage/user'
import type { BrokerageUserVO } from '@/api/mall/trade/brokerage/user'
import type { CrudListDescriptor, ListApi } from '@/components/CrudList/types'
import { fenToYuan } from '@/utils'
import { BrokerageRecordBizKind } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

const yuan = (value: unknown) => fenToYuan(value as number)

/** The word of a qualification change: "开通" or "关闭". */
export function enableWord(enabled: boolean): string {
  return enabled ? '开通' : '关闭'
}

export function enableConfirmText(enabled: boolean, nickname: string): string {
  return `确认要${enableWord(enabled)}"${nickname}"的推广资格吗？`
}

export function clearConfirmText(nickname: string): string {
  return `确认要清除"${nickname}"的上级推广人吗？`
}

/** What a look-up is for: the new promoter user ("分销员") or the promoter above ("推广员"). */
export type LookupKind = '分销员' | '推广员'

export function emptyIdWarning(kind: LookupKind): string {
  return `请先输入${kind}编号后重试！！！`
}

/** "分销员不存在" or "推广员不存在". */
export function notFoundError(kind: LookupKind): string {
  return `${kind}不存在`
}

export const SELF_PROMOTER_ERROR = '不能绑定自己为推广人'

/** The row links of the "更多" menu and the permission of each. */
export const MORE_ACTIONS = [
  { action: 'openBrokerageUserTable', label: ' 推广人 ', permission: 'trade:brokerage-user:user-query' },
  { action: 'openBrokerageOrderTable', label: ' 推广订单 ', permission: 'trade:brokerage-user:order-query' },
  { action: 'openUpdateBindUserForm', label: ' 修改上级推广人 ', permission: 'trade:brokerage-user:update-bind-user' },
  { action: 'handleClearBindUser', label: ' 清除上级推广人 ', permission: 'trade:brokerage-user:clear-bind-user' },
] as const

export type MoreAction = (typeof MORE_ACTIONS)[number]['action']

/** The links a row offers: clearing only for a row that has a promoter. */
export function moreActionsOf(row: Pick<BrokerageUserVO, 'bindUserId'>, allowed: (permission: string) => boolean) {
  return MORE_ACTIONS.filter(
    (item) => allowed(item.permission) && (item.action !== 'handleClearBindUser' || (row.bindUserId !== null && row.bindUserId !== undefined)),
  )
}

const QUALIFICATION = [
  { label: '有', value: true },
  { label: '无', value: false },
]

export const brokerageUserList: CrudListDescriptor<BrokerageUserVO> = {
  name: '分销用户',
  api: BrokerageUserApi,
  permission: 'trade:brokerage-user',
  filters: [
    { field: 'bindUserId', label: '推广员编号', kind: 'input', placeholder: '请输入推广员编号' },
    { field: 'brokerageEnabled', label: '推广资格', kind: 'select', options: QUALIFICATION, placeholder: '请选择推广资格', initial: true },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '用户编号', minWidth: 80 },
    { field: 'avatar', label: '头像', width: 70 },
    { field: 'nickname', label: '昵称', minWidth: 80 },
    { field: 'brokerageUserCount', label: '推广人数', width: 80 },
    { field: 'brokerageOrderCount', label: '推广订单数量', minWidth: 110 },
    { field: 'brokerageOrderPrice', label: '推广订单金额', minWidth: 110, formatter: (_row, value) => yuan(value) },
    { field: 'withdrawPrice', label: '已提现金额', minWidth: 100, formatter: (_row, value) => yuan(value) },
    { field: 'withdrawCount', label: '已提现次数', minWidth: 100 },
    { field: 'price', label: '未提现金额', minWidth: 100, formatter: (_row, value) => yuan(value) },
    { field: 'frozenPrice', label: '冻结中佣金', minWidth: 100, formatter: (_row, value) => yuan(value) },
    { field: 'brokerageEnabled', label: '推广资格', minWidth: 80 },
    { field: 'brokerageTime', label: '成为推广员时间', kind: 'date' },
    { field: 'bindUserId', label: '上级推广员编号', minWidth: 150 },
    { field: 'bindUserTime', label: '推广员绑定时间', kind: 'date' },
  ],
  actions: { create: false, edit: false, delete: false },
  actionsFixed: true,
  actionsWidth: 80,
}

/** A promoter's promoted users: level 1, 2 or both (empty). */
export const promotedUserList: CrudListDescriptor<BrokerageUserVO> = {
  name: '推广人列表',
  api: BrokerageUserApi,
  permission: 'trade:brokerage-user',
  embedded: { field: 'bindUserId' },
  filters: [
    {
      field: 'level',
      label: '用户类型',
      kind: 'radio',
      options: [
        { label: '全部', value: '' },
        { label: '一级推广人', value: '1' },
        { label: '二级推广人', value: '2' },
      ],
      initial: '',
    },
    { field: 'bindUserTime', label: '绑定时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '用户编号', minWidth: 80 },
    { field: 'avatar', label: '头像', width: 70 },
    { field: 'nickname', label: '昵称', minWidth: 80 },
    { field: 'brokerageUserCount', label: '推广人数', minWidth: 80 },
    { field: 'brokerageOrderCount', label: '推广订单数量', minWidth: 110 },
    { field: 'brokerageEnabled', label: '推广资格', minWidth: 80, formatter: (row) => (row.brokerageEnabled ? '有' : '无') },
    { field: 'bindUserTime', label: '绑定时间', kind: 'date' },
  ],
  actions: { create: false, edit: false, delete: false },
}

/** The orders query: "全部" (0) sends no `sourceUserLevel`. */
export function promotedOrderQuery(params: Record<string, unknown>): Record<string, unknown> {
  const query = { ...params }
  if (!query.sourceUserLevel || Number(query.sourceUserLevel) === 0) delete query.sourceUserLevel
  return query
}

const promotedOrderApi: ListApi<BrokerageRecordVO> = {
  page: (params) => getBrokerageRecordPage(promotedOrderQuery(params as Record<string, unknown>)),
  delete: () => Promise.reject(new Error('推广订单不能删除')),
}

/** A promoter's order commissions, by the buyer's level. */
export const promotedOrderList: CrudListDescriptor<BrokerageRecordVO> = {
  name: '推广订单列表',
  api: promotedOrderApi,
  permission: 'trade:brokerage-user',
  embedded: { field: 'userId' },
  fixedQuery: { bizType: BrokerageRecordBizKind.ORDER.type },
  filters: [
    {
      field: 'sourceUserLevel',
      label: '用户类型',
      kind: 'radio',
      options: [
        { label: '全部', value: 0 },
        { label: '一级推广人', value: 1 },
        { label: '二级推广人', value: 2 },
      ],
      initial: 0,
    },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'bizId', label: '订单编号', minWidth: 80 },
    { field: 'sourceUserId', label: '用户编号', minWidth: 80 },
    { field: 'sourceUserAvatar', label: '头像', width: 70 },
    { field: 'sourceUserNickname', label: '昵称', minWidth: 80 },
    { field: 'price', label: '佣金', minWidth: 100, formatter: (_row, value) => yuan(value) },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.BROKERAGE_RECORD_STATUS, minWidth: 85 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { create: false, edit: false, delete: false },
}

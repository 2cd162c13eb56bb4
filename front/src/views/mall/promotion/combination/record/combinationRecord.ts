// The group-buy records: every member of every group, and the members of one group in a dialog.

import type { CombinationRecordVO } from '@/api/mall/promotion/combination/combinationRecord'
import { getCombinationRecordPage } from '@/api/mall/promotion/combination/combinationRecord'
import type { CrudListDescriptor, ListApi } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

/** Records are the server's: the page offers no delete. */
const READ_ONLY = { delete: () => Promise.reject(new Error('拼团记录不能删除')) }

const LEADER_HEAD_ID = 0

/** The group a record belongs to: its leader's id (the leader's own for a leader). */
export function groupOf(row: CombinationRecordVO): number {
  return row.headId === LEADER_HEAD_ID ? row.id : row.headId
}

/** The leader's nickname: the leader's own, or that of the row on `pageRows` whose id is the member's `headId`. */
export function leaderName(row: CombinationRecordVO, pageRows: readonly CombinationRecordVO[]): string {
  if (row.headId === LEADER_HEAD_ID) return row.nickname ?? ''
  return pageRows.find((other) => other.id === row.headId)?.nickname ?? ''
}

const STATUS_COLUMN = { field: 'status', label: '拼团状态', kind: 'dict' as const, dictType: DICT_TYPE.PROMOTION_COMBINATION_RECORD_STATUS, minWidth: 100 }

/** The record list; `pageRows` answers the leader column from the page shown. */
export function combinationRecordList(api: ListApi<CombinationRecordVO>, pageRows: () => readonly CombinationRecordVO[]): CrudListDescriptor<CombinationRecordVO> {
  return {
    name: '拼团记录',
    api,
    permission: 'promotion:combination-record',
    filters: [
      { field: 'createTime', label: '创建时间', kind: 'dateRange' },
      { field: 'status', label: '拼团状态', kind: 'dictSelect', dictType: DICT_TYPE.PROMOTION_COMBINATION_RECORD_STATUS, placeholder: '全部' },
    ],
    columns: [
      { field: 'id', label: '编号', minWidth: 60 },
      // Its cell is the page's: the picture.
      { field: 'avatar', label: '头像', minWidth: 70 },
      { field: 'nickname', label: '昵称', minWidth: 100 },
      { field: 'headId', label: '开团团长', minWidth: 100, formatter: (row) => leaderName(row, pageRows()) },
      { field: 'startTime', label: '开团时间', kind: 'date' },
      // Its cell is the page's: picture and name.
      { field: 'spuName', label: '拼团商品', minWidth: 240 },
      { field: 'userSize', label: '几人团', minWidth: 70 },
      { field: 'userCount', label: '参与人数', minWidth: 80 },
      { field: 'createTime', label: '参团时间', kind: 'date' },
      { field: 'endTime', label: '结束时间', kind: 'date' },
      STATUS_COLUMN,
    ],
    actions: { create: false, edit: false, delete: false },
  }
}

/** The members of one group (the dialog "拼团列表"), the leader first. */
export const groupMemberList: CrudListDescriptor<CombinationRecordVO> = {
  name: '拼团列表',
  api: { ...READ_ONLY, page: getCombinationRecordPage },
  permission: 'promotion:combination-record',
  filters: [],
  columns: [
    { field: 'id', label: '编号', minWidth: 60 },
    { field: 'avatar', label: '头像', minWidth: 70 },
    { field: 'nickname', label: '昵称', minWidth: 100 },
    { field: 'headId', label: '开团团长', minWidth: 90, formatter: (row) => (row.headId === LEADER_HEAD_ID ? '团长' : '团员') },
    { field: 'createTime', label: '参团时间', kind: 'date' },
    { field: 'endTime', label: '结束时间', kind: 'date' },
    STATUS_COLUMN,
  ],
  actions: { create: false, edit: false, delete: false },
  embedded: { field: 'headId' },
  searchButtons: false,
}

export { READ_ONLY }

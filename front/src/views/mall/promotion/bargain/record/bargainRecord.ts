// The bargain records and, per record, the friends who helped cut the price.

import type { BargainHelpVO, BargainRecordVO } from '@/api/mall/promotion/bargain/bargainRecord'
import { getBargainHelpPage, getBargainRecordPage } from '@/api/mall/promotion/bargain/bargainRecord'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { fenToYuan } from '@/utils'
import { DICT_TYPE } from '@/utils/dict'

/** Records are the server's: neither page offers a delete. */
const READ_ONLY = { delete: () => Promise.reject(new Error('砍价记录不能删除')) }

export const bargainRecordList: CrudListDescriptor<BargainRecordVO> = {
  name: '砍价记录',
  api: { ...READ_ONLY, page: getBargainRecordPage },
  permission: 'promotion:bargain-record',
  filters: [
    { field: 'status', label: '砍价状态', kind: 'dictSelect', dictType: DICT_TYPE.PROMOTION_BARGAIN_RECORD_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 60 },
    // Its cell is the page's: avatar and nickname.
    { field: 'nickname', label: '发起用户', minWidth: 140 },
    { field: 'createTime', label: '发起时间', kind: 'date' },
    { field: 'activityName', label: '砍价活动', minWidth: 160, formatter: (row) => row.activity?.name ?? '' },
    { field: 'bargainMinPrice', label: '最低价', minWidth: 90, formatter: (row) => fenToYuan(row.activity?.bargainMinPrice) },
    { field: 'bargainPrice', label: '当前价', minWidth: 90, formatter: (row) => fenToYuan(row.bargainPrice) },
    { field: 'helpMaxCount', label: '总砍价次数', minWidth: 100, formatter: (row) => String(row.activity?.helpMaxCount ?? '') },
    { field: 'helpCount', label: '剩余砍价次数', minWidth: 110 },
    { field: 'status', label: '砍价状态', kind: 'dict', dictType: DICT_TYPE.PROMOTION_BARGAIN_RECORD_STATUS, minWidth: 100 },
    { field: 'endTime', label: '结束时间', kind: 'date' },
    { field: 'orderId', label: '订单编号', minWidth: 90 },
  ],
  actions: { create: false, edit: false, delete: false },
}

/** The helpers of one record (the dialog "助力列表"). */
export const bargainHelpList: CrudListDescriptor<BargainHelpVO> = {
  name: '助力列表',
  api: { ...READ_ONLY, page: getBargainHelpPage },
  permission: 'promotion:bargain-help',
  filters: [],
  columns: [
    { field: 'userId', label: '用户编号', minWidth: 80 },
    // Its cell is the page's: the avatar.
    { field: 'avatar', label: '用户头像', minWidth: 80 },
    { field: 'nickname', label: '用户昵称', minWidth: 100 },
    { field: 'reducePrice', label: '砍价金额', minWidth: 90, formatter: (row) => fenToYuan(row.reducePrice) },
    { field: 'createTime', label: '助力时间', kind: 'date' },
  ],
  actions: { create: false, edit: false, delete: false },
  embedded: { field: 'recordId' },
  searchButtons: false,
}

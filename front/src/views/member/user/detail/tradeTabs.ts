// The member detail page's lists of the member's orders, after-sales, favourites and referred
// users: the mall's lists, each limited to the member shown.

import { getFavoritePage } from '@/api/mall/product/favorite'
import type { FavoriteVO } from '@/api/mall/product/favorite'
import { BrokerageUserApi } from '@/api/mall/trade/brokerage/user'
import type { BrokerageUserVO } from '@/api/mall/trade/brokerage/user'
import type { AfterSaleVO } from '@/api/mall/trade/afterSale'
import type { OrderVO } from '@/api/mall/trade/order'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { fenToYuan } from '@/utils'
import { DICT_TYPE } from '@/utils/dict'
import { afterSaleList } from '@/views/mall/trade/afterSale/afterSale'
import { orderList } from '@/views/mall/trade/order/order'
import { promotedUserList } from '@/views/mall/trade/brokerage/user/brokerageUser'

const readOnly = { actions: { create: false, edit: false, delete: false } } as const

/** The order list of the mall; the member stays in the query after " 重置 ". */
export const userOrderList: CrudListDescriptor<OrderVO> = { ...orderList, ...readOnly, embedded: { field: 'userId' } }

/** The after-sale list of the mall without its status select (the tabs set the status). */
export const userAfterSaleList: CrudListDescriptor<AfterSaleVO> = {
  ...afterSaleList,
  ...readOnly,
  embedded: { field: 'userId' },
  filters: afterSaleList.filters.filter((filter) => filter.field !== 'status'),
}

export const userFavoriteList: CrudListDescriptor<FavoriteVO> = {
  ...readOnly,
  name: '收藏记录',
  api: { page: getFavoritePage, delete: () => Promise.reject(new Error('收藏记录不能删除')) },
  permission: 'product:favorite',
  embedded: { field: 'userId' },
  searchButtons: false,
  filters: [],
  columns: [
    { field: 'spuId', label: '商品编号', width: 180 },
    { field: 'picUrl', label: '商品图', minWidth: 80 },
    { field: 'name', label: '商品名称', width: 300 },
    { field: 'price', label: '商品售价', minWidth: 100, formatter: (row) => `${fenToYuan(row.price)} 元` },
    { field: 'salesCount', label: '销量', minWidth: 80 },
    { field: 'createTime', label: '收藏时间', kind: 'date' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.PRODUCT_SPU_STATUS, minWidth: 80 },
  ],
}

/** "一级" for a user the member brought in directly, "二级" for one brought in by them. */
export function referralLevel(row: Pick<BrokerageUserVO, 'bindUserId'>, memberId: number): '一级' | '二级' {
  return row.bindUserId === memberId ? '一级' : '二级'
}

/** Users the member referred, by level ("全部" sends no level). */
export const userReferralList: CrudListDescriptor<BrokerageUserVO> = {
  ...readOnly,
  name: '推广用户',
  api: BrokerageUserApi,
  permission: 'trade:brokerage-user',
  embedded: { field: 'bindUserId' },
  filters: promotedUserList.filters,
  columns: [
    { field: 'id', label: '用户编号', minWidth: 80 },
    { field: 'avatar', label: '头像', width: 70 },
    { field: 'nickname', label: '昵称', minWidth: 100 },
    { field: 'level', label: '等级', minWidth: 80 },
    { field: 'bindUserTime', label: '绑定时间', kind: 'date', width: 170 },
  ],
}

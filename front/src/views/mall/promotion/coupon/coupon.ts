// The issued coupons: the whole list and a member's own (member detail page), both with status
// tabs and recall.

import { CouponApi } from '@/api/mall/promotion/coupon/coupon'
import type { CouponVO } from '@/api/mall/promotion/coupon/coupon'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const RECALL_CONFIRM = '回收将会收回会员领取的待使用的优惠券，已使用的将无法回收，确定要回收所选优惠券吗？'
export const RECALL_SUCCESS = '回收成功'

const noEdit = { create: false, edit: false, delete: false } as const

export const couponList: CrudListDescriptor<CouponVO> = {
  name: '优惠劵领取记录',
  api: CouponApi,
  permission: 'promotion:coupon',
  filters: [
    { field: 'nickname', label: '会员昵称', kind: 'input', placeholder: '请输入会员昵称' },
    { field: 'createTime', label: '领取时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'nickname', label: '会员昵称', minWidth: 100 },
    { field: 'name', label: '优惠券名称', minWidth: 140 },
    { field: 'productScope', label: '类型', kind: 'dict', dictType: DICT_TYPE.PROMOTION_PRODUCT_SCOPE, minWidth: 80 },
    { field: 'discountType', label: '优惠', kind: 'dict', dictType: DICT_TYPE.PROMOTION_DISCOUNT_TYPE, minWidth: 80 },
    { field: 'takeType', label: '领取方式', kind: 'dict', dictType: DICT_TYPE.PROMOTION_COUPON_TAKE_TYPE, minWidth: 100 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.PROMOTION_COUPON_STATUS, minWidth: 80 },
    { field: 'createTime', label: '领取时间', kind: 'date' },
    { field: 'useTime', label: '使用时间', kind: 'date' },
  ],
  actions: noEdit,
}

/** A member's coupons (the member detail page): the page asks with the member as `userIds`. */
export const memberCouponList: CrudListDescriptor<CouponVO> = {
  name: '会员优惠劵',
  api: CouponApi,
  permission: 'promotion:coupon',
  embedded: { field: 'userIds' },
  filters: [{ field: 'createTime', label: '创建时间', kind: 'dateRange' }],
  columns: [
    { field: 'name', label: '优惠劵', minWidth: 140 },
    { field: 'discountType', label: '优惠券类型', kind: 'dict', dictType: DICT_TYPE.PROMOTION_DISCOUNT_TYPE, minWidth: 100 },
    { field: 'takeType', label: '领取方式', kind: 'dict', dictType: DICT_TYPE.PROMOTION_COUPON_TAKE_TYPE, minWidth: 100 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.PROMOTION_COUPON_STATUS, minWidth: 80 },
    { field: 'createTime', label: '领取时间', kind: 'date' },
    { field: 'useTime', label: '使用时间', kind: 'date' },
  ],
  actions: noEdit,
}

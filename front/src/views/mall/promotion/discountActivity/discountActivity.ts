// The discount list and form: amounts off or percentages per SKU, over several products.

import type { DiscountActivityVO, DiscountProductVO } from '@/api/mall/promotion/discount/discountActivity'
import { DiscountActivityApi } from '@/api/mall/promotion/discount/discountActivity'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import type { ActivityColumn, ActivityKind } from '@/views/mall/promotion/components'
import { dateField, requiredRules } from '@/views/mall/promotion/components/activityForm'
import { ACTIVITY_FILTERS, CREATE_TIME_COLUMN, ID_COLUMN, NAME_COLUMN, PERIOD_COLUMN, STATUS_COLUMN } from '@/views/mall/promotion/components/activityList'
import { above, configRule } from '@/views/mall/promotion/components/productRules'
import type { SkuRow } from '@/views/mall/product/spu/components'

import { DISCOUNT_BY_AMOUNT } from './discount'

export const DISCOUNT_CLOSE_CONFIRM = '确认关闭该限时折扣活动吗？'

export const discountList: CrudListDescriptor<DiscountActivityVO> = {
  name: '限时折扣活动',
  api: DiscountActivityApi,
  permission: 'promotion:discount-activity',
  filters: [...ACTIVITY_FILTERS, { field: 'activeTime', label: '活动时间', kind: 'dateRange' }],
  columns: [ID_COLUMN, NAME_COLUMN, PERIOD_COLUMN, STATUS_COLUMN, CREATE_TIME_COLUMN],
  actions: { delete: false },
}

/** Both stored in hundredths: the amount in fen, the percentage × 100 (80% → 8000). */
export const DISCOUNT_KIND: ActivityKind<DiscountProductVO> = {
  newConfig: (sku, spuId) => ({ skuId: sku.id!, spuId, discountType: DISCOUNT_BY_AMOUNT, discountPercent: 0, discountPrice: 0 }),
  moneyFields: ['discountPrice', 'discountPercent'],
}

/** The two inputs; `fill` fills the other one after the user stops typing. */
export function discountColumns(fill: { amount: (sku: SkuRow) => void; percent: (sku: SkuRow) => void }): ActivityColumn[] {
  return [
    // The SKU's price stays in fen in the activity table: the bound is price / 100 yuan.
    { label: '优惠金额', field: 'discountPrice', precision: 2, step: 0.1, min: 0, max: (sku) => Number(sku.price ?? 0) / 100, onInput: fill.amount },
    { label: '折扣百分比(%)', field: 'discountPercent', precision: 2, step: 0.1, min: 0, max: () => 100, onInput: fill.percent },
  ]
}

export const DISCOUNT_RULES = [configRule('discountPrice', above(0), '商品优惠金额不能为 0 ！！！')]

export const discountForm: Omit<CrudFormDescriptor<DiscountActivityVO>, 'api'> = {
  width: '65%',
  labelWidth: '120px',
  initial: () => ({ products: [] }),
  fields: [
    { field: 'name', label: '活动名称', kind: 'input' },
    dateField('startTime', '活动开始时间'),
    dateField('endTime', '活动结束时间'),
    { field: 'spuId', label: '活动商品', kind: 'input' },
    { field: 'remark', label: '备注', kind: 'textarea', props: { rows: 4 } },
  ],
  // discountType is a SKU setting, not a form field: its rule never fires.
  rules: requiredRules(['name', 'startTime', 'endTime', 'discountType']),
}

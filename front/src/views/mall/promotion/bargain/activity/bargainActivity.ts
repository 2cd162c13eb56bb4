// The bargain list and form: members start from the first price and friends cut it towards the
// floor; the activity keeps its one SKU in the record itself.

import type { BargainActivityVO } from '@/api/mall/promotion/bargain/bargainActivity'
import { BargainActivityApi } from '@/api/mall/promotion/bargain/bargainActivity'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { fenToYuan, yuanToFen } from '@/utils'
import type { ActivityColumn, ActivityKind } from '@/views/mall/promotion/components'
import { dateField, requiredRules } from '@/views/mall/promotion/components/activityForm'
import {
  ACTIVITY_FILTERS, CREATE_TIME_COLUMN, ID_COLUMN, NAME_COLUMN, PERIOD_COLUMN, PICTURE_COLUMN, SPU_NAME_COLUMN, STATUS_COLUMN, STOCK_COLUMN,
  TOTAL_STOCK_COLUMN, yuanColumn,
} from '@/views/mall/promotion/components/activityList'
import { above, atLeast, configRule } from '@/views/mall/promotion/components/productRules'

export const BARGAIN_CLOSE_CONFIRM = '确认关闭该砍价活动吗？'

export const bargainList: CrudListDescriptor<BargainActivityVO> = {
  name: '砍价活动',
  api: BargainActivityApi,
  permission: 'promotion:bargain-activity',
  filters: ACTIVITY_FILTERS,
  columns: [
    ID_COLUMN,
    NAME_COLUMN,
    PERIOD_COLUMN,
    PICTURE_COLUMN,
    SPU_NAME_COLUMN,
    yuanColumn('bargainFirstPrice', '起始价格'),
    yuanColumn('bargainMinPrice', '砍价底价'),
    { field: 'recordUserCount', label: '总砍价人数', minWidth: 100 },
    { field: 'recordSuccessUserCount', label: '成功砍价人数', minWidth: 110 },
    { field: 'helpUserCount', label: '助力人数', minWidth: 90 },
    STATUS_COLUMN,
    STOCK_COLUMN,
    TOTAL_STOCK_COLUMN,
    CREATE_TIME_COLUMN,
  ],
  actions: { delete: false },
  actionsFixed: true,
}

/** The one SKU's setting as the form edits it; on the wire its fields are the activity's own. */
export interface BargainSkuConfig {
  spuId: number
  skuId: number
  bargainFirstPrice: number
  bargainMinPrice: number
  stock: number
}

export const BARGAIN_KIND: ActivityKind<BargainSkuConfig> = {
  newConfig: (sku, spuId) => ({ spuId, skuId: sku.id!, bargainFirstPrice: 1, bargainMinPrice: 1, stock: 1 }),
  moneyFields: ['bargainFirstPrice', 'bargainMinPrice'],
}

export const BARGAIN_COLUMNS: ActivityColumn[] = [
  { label: '砍价起始价格(元)', field: 'bargainFirstPrice', precision: 2, step: 0.1, min: 0 },
  { label: '砍价底价(元)', field: 'bargainMinPrice', precision: 2, step: 0.1, min: 0 },
  { label: '活动库存', field: 'stock', precision: 0, min: 0 },
]

export const BARGAIN_RULES = [
  configRule('bargainFirstPrice', above(0), '商品砍价起始价格不能小于 0 ！！！'),
  configRule('bargainMinPrice', atLeast(0), '商品砍价底价不能小于 0 ！！！'),
  configRule('stock', atLeast(1), '商品活动库存不能小于 1 ！！！'),
]

/** The stored SKU setting of a loaded activity (fen), for the chosen-product table. */
export function storedBargainSku(record: BargainActivityVO): BargainSkuConfig[] {
  if (!record.spuId || !record.skuId) return []
  return [
    {
      spuId: record.spuId,
      skuId: record.skuId,
      bargainFirstPrice: record.bargainFirstPrice ?? 0,
      bargainMinPrice: record.bargainMinPrice ?? 0,
      stock: record.stock ?? 0,
    },
  ]
}

/** The loaded record as the form shows it: the cut amounts in yuan. */
export function bargainToForm(record: BargainActivityVO): BargainActivityVO {
  return { ...record, randomMinPrice: Number(fenToYuan(record.randomMinPrice)), randomMaxPrice: Number(fenToYuan(record.randomMaxPrice)) }
}

/**
 * The record to send: the form's values with the first SKU setting's fields added (all four
 * amounts in fen), and no `products`.
 */
export function bargainToWire(form: BargainActivityVO, settings: readonly BargainSkuConfig[]): BargainActivityVO {
  const record: BargainActivityVO & { products?: unknown } = { ...form }
  delete record.products
  const first = settings[0]
  return {
    ...record,
    randomMinPrice: yuanToFen(form.randomMinPrice),
    randomMaxPrice: yuanToFen(form.randomMaxPrice),
    ...(first ? { skuId: first.skuId, bargainFirstPrice: first.bargainFirstPrice, bargainMinPrice: first.bargainMinPrice, stock: first.stock } : {}),
  }
}

const yuanInput = { precision: 2, step: 0.1, min: 0 }

export const bargainForm: Omit<CrudFormDescriptor<BargainActivityVO>, 'api'> = {
  width: '65%',
  labelWidth: '120px',
  initial: () => ({ helpMaxCount: 2, bargainCount: 2, totalLimitCount: 0 }),
  fields: [
    { field: 'name', label: '砍价活动名称', kind: 'input' },
    dateField('startTime', '活动开始时间'),
    dateField('endTime', '活动结束时间'),
    { field: 'helpMaxCount', label: '砍价人数', kind: 'number', props: { min: 0 } },
    { field: 'bargainCount', label: '最大帮砍次数', kind: 'number', props: { min: 0 } },
    { field: 'totalLimitCount', label: '总限购数量', kind: 'number', placeholder: '用户最大能发起砍价的次数', props: { min: 0 } },
    { field: 'randomMinPrice', label: '砍价的最小金额', kind: 'number', placeholder: '用户每次砍价的最小金额', props: yuanInput },
    { field: 'randomMaxPrice', label: '砍价的最大金额', kind: 'number', placeholder: '用户每次砍价的最大金额', props: yuanInput },
    { field: 'spuId', label: '砍价商品', kind: 'input' },
  ],
  // singleLimitCount has no field here: its rule stays, as the stored activities carry it.
  rules: requiredRules(['name', 'startTime', 'endTime', 'helpMaxCount', 'bargainCount', 'singleLimitCount']),
}

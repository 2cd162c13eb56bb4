// The flash-sale list and form: the sale runs in chosen time slots over some SKUs of one product.

import type { SeckillActivityVO, SeckillProductVO } from '@/api/mall/promotion/seckill/seckillActivity'
import { SeckillActivityApi } from '@/api/mall/promotion/seckill/seckillActivity'
import type { CrudFormDescriptor, CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import type { ActivityColumn, ActivityKind } from '@/views/mall/promotion/components'
import { dateField, requiredRules } from '@/views/mall/promotion/components/activityForm'
import {
  ACTIVITY_FILTERS, CREATE_TIME_COLUMN, ID_COLUMN, lowestPriceText, NAME_COLUMN, PERIOD_COLUMN, PICTURE_COLUMN, SPU_NAME_COLUMN, STATUS_COLUMN,
  STOCK_COLUMN, TOTAL_STOCK_COLUMN, yuanColumn,
} from '@/views/mall/promotion/components/activityList'
import { atLeast, configRule } from '@/views/mall/promotion/components/productRules'

export const SECKILL_CLOSE_CONFIRM = '确认关闭该秒杀活动吗？'

export const seckillList: CrudListDescriptor<SeckillActivityVO> = {
  name: '秒杀活动',
  api: SeckillActivityApi,
  permission: 'promotion:seckill-activity',
  filters: ACTIVITY_FILTERS,
  columns: [
    ID_COLUMN,
    NAME_COLUMN,
    // Its cell is the page's: one tag per time slot.
    { field: 'configIds', label: '秒杀时段', minWidth: 220 },
    PERIOD_COLUMN,
    PICTURE_COLUMN,
    SPU_NAME_COLUMN,
    yuanColumn('marketPrice', '原价'),
    { field: 'products', label: '秒杀价', minWidth: 100, formatter: (row) => lowestPriceText(row.products, 'seckillPrice') },
    STATUS_COLUMN,
    STOCK_COLUMN,
    TOTAL_STOCK_COLUMN,
    CREATE_TIME_COLUMN,
  ],
  actions: { delete: false },
  actionsFixed: true,
}

export const SECKILL_KIND: ActivityKind<SeckillProductVO> = {
  newConfig: (sku, spuId) => ({ skuId: sku.id!, spuId, stock: 0, seckillPrice: 0 }),
  moneyFields: ['seckillPrice'],
}

export const SECKILL_COLUMNS: ActivityColumn[] = [
  { label: '秒杀库存', field: 'stock', precision: 0, min: 0 },
  { label: '秒杀价格(元)', field: 'seckillPrice', precision: 2, step: 0.1, min: 0 },
]

export const SECKILL_RULES = [
  configRule('stock', atLeast(1), '商品秒杀库存必须大于等于 1 ！！！'),
  configRule('seckillPrice', atLeast(0.01), '商品秒杀价格必须大于等于 0.01 ！！！'),
]

/** The form's fields; the time-slot choices are read when the dialog opens. */
export function seckillForm(slotOptions: () => FieldOption[]): Omit<CrudFormDescriptor<SeckillActivityVO>, 'api'> {
  return {
    width: '65%',
    labelWidth: '120px',
    initial: () => ({ totalLimitCount: 0, singleLimitCount: 0, sort: 0, configIds: [], products: [] }),
    fields: [
      { field: 'name', label: '秒杀活动名称', kind: 'input' },
      dateField('startTime', '活动开始时间'),
      dateField('endTime', '活动结束时间'),
      { field: 'configIds', label: '秒杀时段', kind: 'select', options: slotOptions, props: { multiple: true } },
      { field: 'totalLimitCount', label: '总限购数量', kind: 'number', props: { min: 0 } },
      { field: 'singleLimitCount', label: '单次限够数量', kind: 'number', props: { min: 0 } },
      { field: 'sort', label: '排序', kind: 'number', props: { min: 0 } },
      { field: 'spuId', label: '秒杀活动商品', kind: 'input' },
      { field: 'remark', label: '备注', kind: 'textarea', props: { rows: 4 } },
    ],
    rules: requiredRules(['spuId', 'name', 'startTime', 'endTime', 'sort', 'configIds', 'totalLimitCount', 'singleLimitCount']),
  }
}

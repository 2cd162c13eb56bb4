// The points-mall list and form: members exchange points (and perhaps some money) for SKUs.

import type { PointActivityVO, PointProductVO } from '@/api/mall/promotion/point/pointActivity'
import { PointActivityApi } from '@/api/mall/promotion/point/pointActivity'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import type { ActivityColumn, ActivityKind } from '@/views/mall/promotion/components'
import { requiredRules } from '@/views/mall/promotion/components/activityForm'
import {
  ACTIVITY_FILTERS, CREATE_TIME_COLUMN, ID_COLUMN, PICTURE_COLUMN, SPU_NAME_COLUMN, STATUS_COLUMN, STOCK_COLUMN, TOTAL_STOCK_COLUMN, yuanColumn,
} from '@/views/mall/promotion/components/activityList'
import { atLeast, configRule } from '@/views/mall/promotion/components/productRules'

export const POINT_CLOSE_CONFIRM = '确认关闭该积分商城活动吗？'

/** Exchanged so far: total stock less what is left, missing values as 0. */
export function exchangedCount(row: { totalStock?: number; stock?: number }): number {
  return (row.totalStock ?? 0) - (row.stock ?? 0)
}

/** Price and stock columns, shared with the points-mall picker. */
export const POINT_STOCK_COLUMNS = [
  yuanColumn<PointActivityVO>('marketPrice', '原价'),
  STOCK_COLUMN,
  TOTAL_STOCK_COLUMN,
  { field: 'exchangedCount', label: '已兑换数量', minWidth: 100, formatter: (row: PointActivityVO) => String(exchangedCount(row)) },
]

export const pointList: CrudListDescriptor<PointActivityVO> = {
  name: '积分商城活动',
  api: PointActivityApi,
  permission: 'promotion:point-activity',
  filters: ACTIVITY_FILTERS,
  columns: [ID_COLUMN, PICTURE_COLUMN, SPU_NAME_COLUMN, ...POINT_STOCK_COLUMNS, STATUS_COLUMN, CREATE_TIME_COLUMN],
  actions: { delete: false },
  actionsFixed: true,
}

export const POINT_KIND: ActivityKind<PointProductVO> = {
  newConfig: (sku, spuId) => ({ skuId: sku.id!, spuId, stock: 0, price: 0, point: 0, count: 0 }),
  moneyFields: ['price'],
}

export const POINT_COLUMNS: ActivityColumn[] = [
  { label: '可兑换库存', field: 'stock', precision: 0, min: 0, max: (sku) => Number(sku.stock ?? 0) },
  { label: '可兑换次数', field: 'count', precision: 0, min: 0 },
  { label: '所需积分', field: 'point', precision: 0, min: 0 },
  { label: '所需金额(元)', field: 'price', precision: 2, step: 0.1, min: 0 },
]

export const POINT_RULES = [
  configRule('stock', atLeast(1), '商品可兑换库存必须大于等于 1 ！！！'),
  configRule('count', atLeast(1), '商品可兑换次数必须大于等于 1 ！！！'),
  configRule('point', atLeast(1), '商品所需兑换积分必须大于等于 1 ！！！'),
]

export const pointForm: Omit<CrudFormDescriptor<PointActivityVO>, 'api'> = {
  width: '65%',
  labelWidth: '140px',
  initial: () => ({ sort: 0, products: [] }),
  fields: [
    { field: 'sort', label: '排序', kind: 'number', props: { min: 0 } },
    { field: 'spuId', label: '积分商城活动商品', kind: 'input' },
    { field: 'remark', label: '备注', kind: 'textarea', props: { rows: 4 } },
  ],
  rules: requiredRules(['spuId', 'sort']),
}

// Columns and filters the activity lists share: the period, the product, prices in yuan.

import type { ColumnSpec, FieldSpec } from '@/components/CrudList/types'
import { fenToYuan } from '@/utils'
import { DICT_TYPE } from '@/utils/dict'
import { DATE_FORMAT, formatDate } from '@/utils/formatTime'

/** `COMMON_STATUS` of an activity: 0 running, 1 closed. */
export const RUNNING = 0

export const ACTIVITY_FILTERS: FieldSpec[] = [
  { field: 'name', label: '活动名称', kind: 'input' },
  { field: 'status', label: '活动状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS },
]

type Row = Record<string, unknown>

/** "YYYY-MM-DD ~ YYYY-MM-DD" of the activity's start and end. */
export function periodText(row: { startTime?: unknown; endTime?: unknown }): string {
  return `${formatDate(row.startTime as number, DATE_FORMAT)} ~ ${formatDate(row.endTime as number, DATE_FORMAT)}`
}

/** "￥" and the lowest `field` of the activity's SKU settings, in yuan; empty without settings. */
export function lowestPriceText(products: unknown, field: string): string {
  const prices = (Array.isArray(products) ? products : []).map((p) => Number((p as Row)[field])).filter((n) => Number.isFinite(n))
  return prices.length === 0 ? '' : `￥${fenToYuan(Math.min(...prices))}`
}

export const yuanColumn = <T>(field: string, label: string): ColumnSpec<T> => ({ field, label, formatter: (_row, value) => fenToYuan(value as number) })

export const ID_COLUMN = { field: 'id', label: '活动编号', minWidth: 80 }
export const NAME_COLUMN = { field: 'name', label: '活动名称', minWidth: 140 }
export const PERIOD_COLUMN = { field: 'startTime', label: '活动时间', minWidth: 210, formatter: (row: unknown) => periodText(row as Row) }
/** Its cell is the list page's picture slot. */
export const PICTURE_COLUMN = { field: 'picUrl', label: '商品图片', minWidth: 80 }
export const SPU_NAME_COLUMN = { field: 'spuName', label: '商品标题', minWidth: 200, tooltip: true }
export const STATUS_COLUMN = { field: 'status', label: '活动状态', kind: 'dict' as const, dictType: DICT_TYPE.COMMON_STATUS, minWidth: 100 }
export const STOCK_COLUMN = { field: 'stock', label: '库存', minWidth: 80 }
export const TOTAL_STOCK_COLUMN = { field: 'totalStock', label: '总库存', minWidth: 80 }
export const CREATE_TIME_COLUMN = { field: 'createTime', label: '创建时间', kind: 'date' as const }

// Money columns of the payment lists: fen on the wire, yuan on screen.

import type { ColumnSpec } from '@/components/CrudList/types'
import { fenToYuan } from '@/utils'

/** " ￥" + yuan (order lists) or "￥" + yuan. */
export function priceColumn<Row>(field: string, label: string, width?: number, prefix = ' ￥'): ColumnSpec<Row> {
  return { field, label, width, formatter: (_row, value) => `${prefix}${fenToYuan(value as number)}` }
}

/** yuan + " 元" (wallet lists). */
export function yuanColumn<Row>(field: string, label: string): ColumnSpec<Row> {
  return { field, label, formatter: (_row, value) => `${fenToYuan(value as number)} 元` }
}

/** A fee rate kept in hundredths of a percent, as "0.60% ". */
export function feeRateText(rate: number | undefined): string {
  return `${((rate ?? 0) / 100).toFixed(2)}% `
}

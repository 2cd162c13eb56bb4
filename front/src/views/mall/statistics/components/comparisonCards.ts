// The cards of a summary row from a comparison reply: each figure with its change against the
// preceding period. Money figures come in fen and show in yuan.
import type { DataComparisonRespVO } from '@/api/mall/statistics/common'
import { calculateRelativeRate, fenToYuan } from '@/utils'
import type { Numeric } from '@/utils/decimal'

import type { SummaryCardItem } from './SummaryCardRow.vue'

type CardLook = Omit<SummaryCardItem, 'value' | 'percent'>

export function comparisonCards<T, Card extends CardLook & { key: keyof T }>(
  cards: readonly Card[],
  comparison: DataComparisonRespVO<T> | undefined,
): Array<Card & { value: number; percent: string | number }> {
  return cards.map((card) => {
    const value = comparison?.value?.[card.key] as Numeric
    const reference = comparison?.reference?.[card.key] as Numeric
    return {
      ...card,
      value: card.money ? Number(fenToYuan(value)) : ((value ?? 0) as number),
      percent: calculateRelativeRate(value, reference),
    }
  })
}

import { describe, expect, it } from 'vitest'

import { figureCards, settledValue } from '../figures'

describe('ERP home figures', () => {
  it('shows 0 for a missing field and for a failed reply', () => {
    const failed = settledValue<{ todayPrice?: number }>({ status: 'rejected', reason: new Error('500') })
    const cards = figureCards({ todayPrice: 12.5, monthPrice: undefined, yearPrice: '3' as unknown as number }, failed)
    expect(cards.map((card) => [card.title, card.value])).toEqual([
      ['今日销售', 12.5],
      ['昨日销售', 0],
      ['今日采购', 0],
      ['昨日采购', 0],
      ['本月销售', 0],
      ['今年销售', 3],
      ['本月采购', 0],
      ['今年采购', 0],
    ])
  })
})

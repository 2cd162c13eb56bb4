import { describe, expect, it } from 'vitest'

import { configToForm, defaultMemberConfig, formToConfig } from '../memberConfig'

describe('member settings conversion', () => {
  it.each([null, undefined])('an empty reply (%s) keeps the defaults', (reply) => {
    expect(configToForm(reply)).toEqual({
      pointTradeDeductEnable: true, pointTradeDeductUnitPrice: 0, pointTradeDeductMaxPrice: 0, pointTradeGivePoint: 0,
    })
  })

  it('shows only the unit price in yuan', () => {
    expect(configToForm({ id: 1, pointTradeDeductEnable: false, pointTradeDeductUnitPrice: 150, pointTradeDeductMaxPrice: 200, pointTradeGivePoint: 3 }))
      .toEqual({ id: 1, pointTradeDeductEnable: false, pointTradeDeductUnitPrice: 1.5, pointTradeDeductMaxPrice: 200, pointTradeGivePoint: 3 })
  })

  it.each([
    [0.015, 2],
    [0.01, 1],
    [1.5, 150],
    [0, 0],
  ])('a unit price of %s yuan is saved as %s fen, the other numbers as typed', (yuan, fen) => {
    const form = { ...defaultMemberConfig(), pointTradeDeductUnitPrice: yuan, pointTradeDeductMaxPrice: 100, pointTradeGivePoint: 2 }
    expect(formToConfig(form)).toEqual({ ...form, pointTradeDeductUnitPrice: fen })
  })
})

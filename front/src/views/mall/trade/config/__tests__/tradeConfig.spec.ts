import { describe, expect, it } from 'vitest'

import type { ConfigVO } from '@/api/mall/trade/config'

import { configToForm, emptyTradeConfig, formToConfig } from '../tradeConfig'

const read: ConfigVO = {
  ...emptyTradeConfig(),
  id: 1,
  afterSaleRefundReasons: ['不想要了'],
  deliveryExpressFreePrice: 9900,
  brokerageWithdrawMinPrice: 1000,
  brokerageEnabled: true,
  brokerageWithdrawTypes: [1, 2],
  tencentLbsKey: 'KEY',
}

describe('trade settings', () => {
  it.each([
    [0.29, 29],
    [99.9, 9990],
    [12.345, 1235],
    [0.3, 30],
    [19.99, 1999],
  ])('sends %s yuan as %s fen', (yuan, fen) => {
    const sent = formToConfig({ ...configToForm(read), deliveryExpressFreePrice: yuan, brokerageWithdrawMinPrice: yuan })
    expect([sent.deliveryExpressFreePrice, sent.brokerageWithdrawMinPrice]).toEqual([fen, fen])
  })

  it('sends every loaded field back unchanged', () => {
    const form = configToForm(read)
    expect([form.deliveryExpressFreePrice, form.brokerageWithdrawMinPrice]).toEqual([99, 10])
    expect(formToConfig(form)).toEqual(read)
  })

  it('keeps the empty form when the server has no settings', () => {
    expect(configToForm(null)).toEqual(emptyTradeConfig())
  })
})

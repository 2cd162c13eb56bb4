import { describe, expect, it } from 'vitest'

import { moneyText } from '@/utils/money'

import { hasReceivable, outstandingPrice, receivedPrice } from '../plan/plan'
import { periodLabel, proposedPrice } from '../receivable'

describe('proposedPrice', () => {
  it.each([
    [{ totalPrice: 1000, totalReceivablePrice: 300 }, '700.00'],
    [{ totalPrice: 1000.1, totalReceivablePrice: 300.2 }, '699.90'],
    [{ totalPrice: 1000, totalReceivablePrice: undefined }, '1000.00'],
    [{ totalPrice: 1000 }, '1000.00'],
    [{ totalPrice: 46664, totalReceivablePrice: 400 }, '46264.00'],
  ])('a contract of %o proposes %s', (contract, text) => {
    const price = proposedPrice(contract)
    expect(moneyText(price)).toBe(text)
    // Never a float tail: the amount is the fen's.
    expect(Math.round((price as number) * 100) / 100).toBe(price)
  })

  it('proposes nothing without a contract', () => {
    expect(proposedPrice(undefined)).toBeUndefined()
  })
})

describe('a plan\'s amounts', () => {
  it.each([
    [{ price: 500, receivableId: 1, receivable: { price: 400 } }, '400.00', '100.00', true],
    [{ price: 500, receivableId: null, receivable: null }, '0.00', '500.00', false],
    [{ price: 1000.1, receivableId: 3, receivable: { price: 300.2 } }, '300.20', '699.90', true],
  ])('%o: received %s, outstanding %s', (plan, received, outstanding, taken) => {
    expect(moneyText(receivedPrice(plan))).toBe(received)
    expect(moneyText(outstandingPrice(plan))).toBe(outstanding)
    expect(hasReceivable(plan)).toBe(taken)
  })

  it('names an instalment by its period', () => {
    expect(periodLabel(2)).toBe('第 2 期')
  })
})

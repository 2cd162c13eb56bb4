import { describe, expect, it } from 'vitest'

import type { DeliveryExpressTemplateVO } from '@/api/mall/trade/delivery/expressTemplate'

import { formToTemplate, newTemplate, quantityTitles, templateToForm } from '../expressTemplate'

const read: DeliveryExpressTemplateVO = {
  id: 3,
  name: '教材',
  chargeMode: 2,
  sort: 1,
  charges: [{ areaIds: [1], startCount: 2, startPrice: 500, extraCount: 1.5, extraPrice: 1999 }],
  frees: [{ areaIds: [110000], freeCount: 3, freePrice: 5900 }],
}

describe('freight template prices', () => {
  it('shows fen as yuan and saves them back unchanged; counts stay as typed', () => {
    const form = templateToForm(read)
    expect(form.charges[0]).toEqual({ areaIds: [1], startCount: 2, startPrice: 5, extraCount: 1.5, extraPrice: 19.99 })
    expect(form.frees[0]!.freePrice).toBe(59)
    expect(formToTemplate(form)).toEqual(read)
  })

  it.each([
    [12.345, 1235],
    [0.3, 30],
    [19.99, 1999],
    [0.29, 29],
  ])('saves %s yuan as %s fen', (yuan, fen) => {
    const form = { ...newTemplate(), charges: [{ areaIds: [1], startCount: 1, startPrice: yuan, extraCount: 1, extraPrice: yuan }], frees: [{ areaIds: [1], freeCount: 1, freePrice: yuan }] }
    const sent = formToTemplate(form)
    expect([sent.charges[0]!.startPrice, sent.charges[0]!.extraPrice, sent.frees[0]!.freePrice]).toEqual([fen, fen, fen])
  })

  it('a new template sends its 5 and 10 yuan as 500 and 1000 fen and leaves the form untouched', () => {
    const form = newTemplate()
    expect(formToTemplate(form).charges).toEqual([{ areaIds: [1], startCount: 2, startPrice: 500, extraCount: 5, extraPrice: 1000 }])
    expect(form.charges[0]!.startPrice).toBe(5)
  })
})

describe('quantity titles by charge mode', () => {
  it.each([
    [1, ['首件', '续件', '包邮件数']],
    [2, ['首件重量(kg)', '续件重量(kg)', '包邮重量(kg)']],
    [3, ['首件体积(m³)', '续件体积(m³)', '包邮体积(m³)']],
  ])('mode %s', (mode, titles) => {
    const t = quantityTitles(mode)
    expect([t.start, t.extra, t.free]).toEqual(titles)
  })
})

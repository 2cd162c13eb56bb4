import { describe, expect, it } from 'vitest'

import { deliveryFormOf, deliveryRequest, EXPRESS_WAY, NONE_WAY, type DeliveryForm } from '../orderForms'

describe('deliveryRequest', () => {
  it.each<[string, DeliveryForm, { id: number; logisticsId: number; logisticsNo: string }]>([
    ['express sends the company and number', { id: 4, expressType: EXPRESS_WAY, logisticsId: 2, logisticsNo: 'SF1' }, { id: 4, logisticsId: 2, logisticsNo: 'SF1' }],
    ['无需发货 forces logistics 0 and no number', { id: 4, expressType: NONE_WAY, logisticsId: 2, logisticsNo: 'SF1' }, { id: 4, logisticsId: 0, logisticsNo: '' }],
  ])('%s', (_name, form, sent) => {
    expect(deliveryRequest(form)).toEqual(sent)
  })
})

describe('deliveryFormOf', () => {
  it.each([
    ['shipped without logistics opens on 无需发货', { id: 9, logisticsId: 0, logisticsNo: '' }, { id: 9, expressType: NONE_WAY, logisticsId: undefined, logisticsNo: '' }],
    ['shipped by express keeps its company', { id: 9, logisticsId: 3, logisticsNo: 'YT9' }, { id: 9, expressType: EXPRESS_WAY, logisticsId: 3, logisticsNo: 'YT9' }],
    ['not shipped opens on express', { id: 9, logisticsId: null }, { id: 9, expressType: EXPRESS_WAY, logisticsId: undefined, logisticsNo: '' }],
  ])('%s', (_name, order, form) => {
    expect(deliveryFormOf(order)).toEqual(form)
  })
})

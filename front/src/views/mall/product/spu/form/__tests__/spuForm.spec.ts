import { describe, expect, it } from 'vitest'

import { newSpu, spuForEditor, spuForSave, spuFromServer, usesExpress } from '../spuForm'

const money = { price: 1999, marketPrice: 2500, costPrice: 30, firstBrokeragePrice: 5, secondBrokeragePrice: 0 }

describe('spuForSave', () => {
  it.each([
    [12.345, 1235],
    [0.3, 30],
    [19.99, 1999],
    [0, 0],
  ])('sends %j yuan as %j fen in every money field', (yuan, fen) => {
    const form = { ...newSpu(), name: '机械键盘' }
    form.skus = [{ ...form.skus[0], price: yuan, marketPrice: yuan, costPrice: yuan, firstBrokeragePrice: yuan, secondBrokeragePrice: yuan }]
    const [sku] = spuForSave(form).skus
    expect([sku!.price, sku!.marketPrice, sku!.costPrice, sku!.firstBrokeragePrice, sku!.secondBrokeragePrice]).toEqual([fen, fen, fen, fen, fen])
  })

  it('names every row after the product, keeps the form untouched and sends carousel addresses', () => {
    const form = { ...newSpu(), name: '笔记本电脑', sliderPicUrls: ['/a.png', { url: '/b.png', name: 'b' }] }
    form.skus = [{ ...form.skus[0], price: 1.5 }, { ...form.skus[0], price: 2 }]
    const sent = spuForSave(form)
    expect(sent.skus.map((sku) => [sku.name, sku.price])).toEqual([
      ['笔记本电脑', 150],
      ['笔记本电脑', 200],
    ])
    expect(sent.sliderPicUrls).toEqual(['/a.png', '/b.png'])
    expect(form.skus[0]!.price).toBe(1.5)
    expect(form.skus[0]!.name).toBeUndefined()
  })

  it.each([
    ['<p><br></p>', ''],
    ['<p>  </p>', ''],
    ['<p>参数</p>', '<p>参数</p>'],
  ])('sends the description %j as %j', (description, sent) => {
    expect(spuForSave({ ...newSpu(), description }).description).toBe(sent)
  })
})

describe('spuForEditor', () => {
  it('shows fen as yuan numbers for editing and as two-decimal texts for viewing', () => {
    const spu = { id: 1, skus: [{ ...money, stock: 3 }] }
    expect(spuForEditor(spu, false).skus[0]).toEqual({ price: 19.99, marketPrice: 25, costPrice: 0.3, firstBrokeragePrice: 0.05, secondBrokeragePrice: 0, stock: 3 })
    expect(spuForEditor(spu, true).skus[0]).toMatchObject({ price: '19.99', marketPrice: '25.00', costPrice: '0.30' })
    expect(spu.skus[0]!.price).toBe(1999)
  })

  it('round-trips loaded fen unchanged', () => {
    const loaded = spuForEditor({ ...newSpu(), name: 'x', skus: [{ ...money }] }, false)
    expect(spuForSave(loaded).skus[0]).toMatchObject(money)
  })
})

describe('spuFromServer', () => {
  it('keeps the lists and numbers of a blank product where the server sends null or nothing', () => {
    const form = spuFromServer({ id: 9, name: '键盘', sliderPicUrls: null, deliveryTemplateId: null, skus: [{ ...money }] }, false)
    expect(form).toMatchObject({ id: 9, name: '键盘', sliderPicUrls: [], deliveryTypes: [], sort: 0, description: '' })
    expect(form.deliveryTemplateId).toBeUndefined()
    expect(form.skus[0]!.price).toBe(19.99)
    expect(() => spuForSave(form)).not.toThrow()
  })
})

describe('usesExpress', () => {
  it.each([
    [[1], true],
    [[1, 2], true],
    [[2], false],
    [[], false],
  ])('%j → %j', (types, expected) => {
    expect(usesExpress(types)).toBe(expected)
  })
})

import { describe, expect, it } from 'vitest'

import {
  applyBatch,
  blankSku,
  DEFAULT_SKU_RULES,
  generateSkus,
  needsRegeneration,
  propertiesFromSkus,
  skuFailure,
  valueAtPath,
  withoutRow,
} from '../skuBuilder'
import type { PropertyAndValues, SkuRow } from '../skuBuilder'

const colour = (...names: string[]): PropertyAndValues => ({ id: 1, name: '颜色', values: names.map((name, i) => ({ id: 10 + i, name })) })
const memory = (...names: string[]): PropertyAndValues => ({ id: 2, name: '内存', values: names.map((name, i) => ({ id: 20 + i, name })) })
const labels = (skus: SkuRow[]) => skus.map((sku) => (sku.properties ?? []).map((p) => p.valueName).join('/'))

describe('generateSkus', () => {
  it('builds 2 × 3 rows with the first property varying slowest', () => {
    const skus = generateSkus([colour('黑', '白'), memory('8G', '16G', '32G')], [blankSku()])
    expect(labels(skus)).toEqual(['黑/8G', '黑/16G', '黑/32G', '白/8G', '白/16G', '白/32G'])
    expect(skus[0]).toEqual({
      ...blankSku(),
      properties: [
        { propertyId: 1, propertyName: '颜色', valueId: 10, valueName: '黑' },
        { propertyId: 2, propertyName: '内存', valueId: 20, valueName: '8G' },
      ],
    })
  })

  it('appends a new value at the end and keeps what was typed into the other rows', () => {
    const first = generateSkus([colour('黑', '白'), memory('8G', '16G')], [])
    first.forEach((sku, i) => Object.assign(sku, { price: 10 + i, stock: 5 }))
    const next = generateSkus([colour('黑', '白'), memory('8G', '16G', '32G')], first)
    expect(labels(next)).toEqual(['黑/8G', '黑/16G', '白/8G', '白/16G', '黑/32G', '白/32G'])
    expect(next.slice(0, 4).map((sku) => sku.price)).toEqual([10, 11, 12, 13])
    expect(next[4]).toMatchObject({ price: 0, stock: 0 })
    expect(next[0]).toBe(first[0])
  })

  it('replaces every row when a property is added', () => {
    const first = generateSkus([colour('黑', '白')], [])
    first[0]!.price = 99
    const next = generateSkus([colour('黑', '白'), memory('8G')], first)
    expect(labels(next)).toEqual(['黑/8G', '白/8G'])
    expect(next.every((sku) => sku.price === 0)).toBe(true)
  })

  it('leaves the rows alone when a value is removed', () => {
    const first = generateSkus([colour('黑', '白'), memory('8G', '16G')], [])
    const next = generateSkus([colour('黑'), memory('8G', '16G')], first)
    expect(labels(next)).toEqual(labels(first))
    expect(needsRegeneration([colour('黑'), memory('8G', '16G')], first)).toBe(false)
  })

  it.each([
    ['a property added', [colour('黑'), memory('8G')], true],
    ['a property without values', [colour('黑'), memory()], false],
    ['the same properties', [colour('黑')], false],
  ])('regenerates on a list change only for %s', (_case, properties, expected) => {
    expect(needsRegeneration(properties, generateSkus([colour('黑')], []))).toBe(expected)
  })
})

describe('propertiesFromSkus', () => {
  it('rebuilds properties and values in the order the rows first name them', () => {
    const row = (c: number, cn: string, m: number, mn: string): SkuRow => ({
      properties: [
        { propertyId: 2, propertyName: '内存', valueId: m, valueName: mn },
        { propertyId: 1, propertyName: '颜色', valueId: c, valueName: cn },
      ],
    })
    expect(propertiesFromSkus([row(11, '白', 21, '16G'), row(10, '黑', 21, '16G'), row(11, '白', 20, '8G')])).toEqual([
      { id: 2, name: '内存', values: [{ id: 21, name: '16G' }, { id: 20, name: '8G' }] },
      { id: 1, name: '颜色', values: [{ id: 11, name: '白' }, { id: 10, name: '黑' }] },
    ])
    expect(propertiesFromSkus([blankSku()])).toEqual([])
  })
})

describe('skuFailure', () => {
  const good = { stock: 1, price: 0.01, marketPrice: 0.01, costPrice: 0 }
  const prefix = '请检查商品各行相关属性配置，'
  it.each([
    ['every rule met', [good], null],
    ['stock 0 (checked before the price)', [{ ...good, stock: 0, price: 0 }], prefix + '商品库存必须大于等于 1 ！！！'],
    ['no price', [{ ...good, price: 0 }], prefix + '商品销售价格必须大于等于 0.01 元！！！'],
    ['no market price', [{ ...good, marketPrice: 0.009 }], prefix + '商品市场价格必须大于等于 0.01 元！！！'],
    ['a negative cost', [{ ...good, costPrice: -1 }], prefix + '商品成本价格必须大于等于 0.00 元！！！'],
    ['a later row failing', [good, { ...good, price: 0 }], prefix + '商品销售价格必须大于等于 0.01 元！！！'],
  ])('%s', (_case, skus, expected) => {
    expect(skuFailure([colour('黑')], skus, DEFAULT_SKU_RULES)).toBe(expected)
  })

  it('first refuses a property without values', () => {
    expect(skuFailure([colour('黑'), memory()], [{ ...good, stock: 0 }], DEFAULT_SKU_RULES)).toBe('存在属性属性值为空，请先检查完善属性值后重试！！！')
  })

  it('reads a rule field by dotted path', () => {
    const rules = [{ name: 'productConfig.stock', rule: (v: unknown) => Number(v) >= 2, message: '活动库存不足' }]
    expect(skuFailure([], [{ productConfig: { stock: 1 } }], rules)).toBe(prefix + '活动库存不足')
    expect(skuFailure([], [{ productConfig: { stock: 2 } }], rules)).toBeNull()
    expect(valueAtPath({ a: null }, 'a.b')).toBeUndefined()
  })
})

describe('batch and delete', () => {
  it('copies the batch row into the fields each row has and keeps its properties', () => {
    const skus = generateSkus([colour('黑', '白')], [])
    applyBatch({ ...blankSku(), price: 12.5, stock: 3, extra: 'x' }, skus)
    expect(skus.map((sku) => [sku.price, sku.stock, sku.extra])).toEqual([
      [12.5, 3, undefined],
      [12.5, 3, undefined],
    ])
    expect(labels(skus)).toEqual(['黑', '白'])
  })

  it('removes only the first row with the same properties', () => {
    const skus = generateSkus([colour('黑', '白')], [])
    expect(labels(withoutRow([...skus, skus[0]!], skus[0]!.properties))).toEqual(['白', '黑'])
  })
})

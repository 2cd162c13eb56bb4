import { describe, expect, it } from 'vitest'

import type { Spu } from '@/api/mall/product/spu'

import { activitySpu, configToFen, configToYuan } from '../activityProducts'
import type { ActivityKind } from '../activityProducts'

interface Seckill {
  skuId?: number
  stock: number
  seckillPrice: number
}

const SECKILL: ActivityKind<Seckill> = {
  newConfig: (sku) => ({ skuId: sku.id, stock: 0, seckillPrice: 0 }),
  moneyFields: ['seckillPrice'],
}

const laptop: Spu = {
  id: 1,
  name: '联想 ThinkPad E14 编程笔记本',
  skus: [1, 2, 3, 4].map((id) => ({ id, price: 469900, stock: 10, properties: [{ propertyId: 1, propertyName: '颜色', valueId: id, valueName: `色${id}` }] })),
}

describe('the SKU settings of an activity form', () => {
  it.each([
    [9.99, 999],
    [0.01, 1],
    [12.345, 1235],
    [0, 0],
    [3759.2, 375920],
  ])('%s yuan is sent as %s fen', (yuan, fen) => {
    expect(configToFen({ skuId: 1, stock: 3, seckillPrice: yuan }, SECKILL.moneyFields)).toEqual({ skuId: 1, stock: 3, seckillPrice: fen })
  })

  it('loads stored money in yuan and leaves counts alone', () => {
    expect(configToYuan({ skuId: 1, stock: 5, seckillPrice: 375920 }, SECKILL.moneyFields)).toEqual({ skuId: 1, stock: 5, seckillPrice: 3759.2 })
  })

  it('an edited sale over two of four SKUs shows those two with their stored prices', () => {
    const stored = [
      { skuId: 2, stock: 6, seckillPrice: 423920 },
      { skuId: 4, stock: 5, seckillPrice: 375920 },
    ]
    const { spuDetail, propertyList } = activitySpu(laptop, SECKILL, [2, 4], stored)
    expect(spuDetail.skus.map((sku) => [sku.id, sku.productConfig])).toEqual([
      [2, { skuId: 2, stock: 6, seckillPrice: 4239.2 }],
      [4, { skuId: 4, stock: 5, seckillPrice: 3759.2 }],
    ])
    // The SKU's own price stays in fen: the activity table shows it through fenToYuan.
    expect(spuDetail.skus[0]!.price).toBe(469900)
    expect(propertyList).toEqual([{ id: 1, name: '颜色', values: [{ id: 2, name: '色2' }, { id: 4, name: '色4' }] }])
  })

  it('a newly chosen product gives every SKU a new setting', () => {
    const { spuId, spuDetail } = activitySpu(laptop, SECKILL)
    expect(spuId).toBe(1)
    expect(spuDetail.skus.map((sku) => sku.productConfig)).toEqual([1, 2, 3, 4].map((skuId) => ({ skuId, stock: 0, seckillPrice: 0 })))
  })
})

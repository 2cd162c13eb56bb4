import { describe, expect, it } from 'vitest'

import { activityProducts, activitySpuIds } from '../productPreview'

const spus = [
  { id: 3, name: '键盘', price: 10000 },
  { id: 5, name: '鼠标', price: 5000 },
]

describe('activity widgets', () => {
  it.each([
    // kind, SKU prices of the activity → shown price of product 3
    ['combination', [{ combinationPrice: 8000 }, { combinationPrice: 9000 }], 8000],
    ['combination', [{ combinationPrice: 12000 }], 10000],
    ['seckill', [{ seckillPrice: 7000 }], 7000],
    ['seckill', [{ seckillPrice: 15000 }], 10000],
    ['seckill', [], 10000],
  ] as const)('%s with %j shows %i', (kind, products, price) => {
    const [shown] = activityProducts(kind, [{ spuId: 3, products: [...products] }], spus)
    expect(shown?.price).toBe(price)
  })

  it('points-mall cards take the activity stock and the cheapest SKU in points', () => {
    const [shown] = activityProducts(
      'point',
      [{ spuId: 5, stock: 7, totalStock: 20, products: [{ point: 300, price: 100 }, { point: 200, price: 500 }] }],
      spus,
    )
    expect(shown).toMatchObject({ id: 5, stock: 7, totalStock: 20, point: 200, price: 500 })
  })

  it('keeps the activities order and leaves out activities whose product is gone', () => {
    const activities = [{ spuId: 5 }, { spuId: 9 }, { spuId: 3 }, { spuId: 5 }]
    expect(activitySpuIds(activities)).toEqual([5, 9, 3])
    expect(activityProducts('combination', activities, spus).map((product) => product.id)).toEqual([5, 3, 5])
  })
})

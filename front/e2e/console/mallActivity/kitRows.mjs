// The mall's activity lists, time slots and records for the kit suite (../support/kitSuite.mjs;
// row fields are described at the top of ../kitRows.mjs). Activity forms pick products and SKUs:
// activityForms.test.mjs covers them.

import { consoleCall } from '../support/consoleSession.mjs'

const DAY = 86_400_000
const period = () => ({ startTime: Date.UTC(2026, 2, 1), endTime: Date.UTC(2026, 2, 1) + 10 * DAY })
// 《Python 程序设计》: product 4, its one SKU 10 at 59.80 yuan.
const PYTHON_BOOK = { spuId: 4, skuId: 10 }
const OPEN = { status: { label: '开启', value: '0' } }

/** An activity is deleted only once closed: the sample is created, then closed. */
function closedActivity(prefix) {
  return async (room, token, record) => {
    const id = await consoleCall(room, 'POST', `${prefix}/create`, { token, body: record })
    await consoleCall(room, 'PUT', `${prefix}/close`, { token, query: { id } })
    return { ...record, id }
  }
}

function activityRow({ name, route, prefix, sample, textFilter = '套', findByName = true, dateRangeFilters = [], probe = false }) {
  return {
    name,
    route,
    prefix,
    pageSize: 10,
    textFilters: { name: textFilter },
    dictFilters: OPEN,
    dateRangeFilters,
    sample,
    createRecord: closedActivity(prefix),
    ...(findByName
      ? { findFilter: (record) => ({ field: 'name', text: record.name }), noMatch: { field: 'name', text: '没有这个活动' } }
      : {}),
    ...(probe ? { probe: true, seedCount: 20 } : {}),
  }
}

export const MALL_ACTIVITY_KIT_ROWS = [
  activityRow({
    name: 'SeckillActivity',
    route: '/mall/promotion/seckill/activity',
    prefix: '/promotion/seckill-activity',
    textFilter: '秒杀',
    sample: (tag) => ({
      name: `套件秒杀${tag}`, ...period(), configIds: [1], totalLimitCount: 1, singleLimitCount: 1, sort: 0, spuId: PYTHON_BOOK.spuId,
      products: [{ skuId: PYTHON_BOOK.skuId, stock: 5, seckillPrice: 3990 }],
    }),
    // The activity lists' variant (close or delete by status) runs the kit-wide checks once.
    probe: true,
  }),
  activityRow({
    name: 'PromotionCombinationActivity',
    route: '/mall/promotion/combination/activity',
    prefix: '/promotion/combination-activity',
    textFilter: '团',
    sample: (tag) => ({
      name: `套件拼团${tag}`, ...period(), userSize: 2, limitDuration: 24, totalLimitCount: 1, singleLimitCount: 1, virtualGroup: false,
      spuId: PYTHON_BOOK.spuId, products: [{ ...PYTHON_BOOK, combinationPrice: 4990 }],
    }),
  }),
  activityRow({
    name: 'PromotionBargainActivity',
    route: '/mall/promotion/bargain/activity',
    prefix: '/promotion/bargain-activity',
    textFilter: '砍',
    sample: (tag) => ({
      name: `套件砍价${tag}`, ...period(), helpMaxCount: 2, bargainCount: 2, totalLimitCount: 1, singleLimitCount: 1, randomMinPrice: 10,
      randomMaxPrice: 100, ...PYTHON_BOOK, bargainFirstPrice: 5980, bargainMinPrice: 1000, stock: 5,
    }),
  }),
  activityRow({
    // No name of its own: the name filter reads the product's, which samples share.
    name: 'PointActivity',
    route: '/mall/promotion/point/activity',
    prefix: '/promotion/point-activity',
    textFilter: '教材',
    findByName: false,
    sample: () => ({ spuId: PYTHON_BOOK.spuId, sort: 0, products: [{ skuId: PYTHON_BOOK.skuId, stock: 5, price: 0, point: 600, count: 1 }] }),
  }),
  activityRow({
    name: 'DiscountActivity',
    route: '/mall/promotion/discount-activity',
    prefix: '/promotion/discount-activity',
    textFilter: '折扣',
    dateRangeFilters: ['activeTime'],
    sample: (tag) => ({
      name: `套件折扣${tag}`, ...period(), products: [{ ...PYTHON_BOOK, discountType: 1, discountPrice: 598, discountPercent: 9000 }],
    }),
  }),
  {
    name: 'SeckillConfig',
    route: '/mall/promotion/seckill/config',
    prefix: '/promotion/seckill-config',
    pageSize: 10,
    textFilters: { name: '场' },
    dictFilters: OPEN,
    dateRangeFilters: [],
    sample: (tag) => ({ name: `套件时段${tag}`, startTime: '06:00:00', endTime: '06:59:59', sliderPicUrls: [], status: 0 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个时段' },
    form: {
      requiredMessages: ['秒杀时段名称不能为空', '开始时间点不能为空', '结束时间点不能为空'],
      fill: (tag) => ({ name: `新时段${tag}`, startTime: { date: '05:00:00' }, endTime: { date: '05:59:59' } }),
      editField: 'name',
    },
    statusSwitch: { field: 'status' },
    probe: true,
    seedCount: 10,
  },
  {
    name: 'PromotionCombinationRecord',
    route: '/mall/promotion/combination/record',
    prefix: '/promotion/combination-record',
    pageSize: 10,
    textFilters: {},
    dictFilters: { status: { label: '拼团成功', value: '1' } },
    dateRangeFilters: ['createTime'],
    deletable: false,
  },
  {
    name: 'PromotionBargainRecord',
    route: '/mall/promotion/bargain/record',
    prefix: '/promotion/bargain-record',
    pageSize: 10,
    textFilters: {},
    dictFilters: { status: { label: '砍价中', value: '1' } },
    dateRangeFilters: ['createTime'],
    deletable: false,
  },
]

// The mall's coupon and reward lists for the kit suite (../support/kitSuite.mjs; row fields are
// described at the top of ../kitRows.mjs).

/** A member-taken amount-off template the suite creates, amounts in fen. */
const template = (name) => ({
  name, description: '', status: 0, productScope: 1, productScopeValues: [], discountType: 1, discountPrice: 500, usePrice: 0,
  takeType: 1, totalCount: 10, takeLimitCount: 1, validityType: 2, fixedStartTerm: 0, fixedEndTerm: 7,
})

export const MALL_COUPON_KIT_ROWS = [
  {
    name: 'PromotionCouponTemplate',
    route: '/mall/promotion/coupon/template',
    prefix: '/promotion/coupon-template',
    pageSize: 10,
    textFilters: { name: '满' },
    dictFilters: { discountType: { label: '折扣', value: '2' }, status: { label: '关闭', value: '1' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => template(`套件券${tag}`),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这张券' },
    deleteConfirm: (record) => `是否确认删除优惠劵编号为"${record.id}"的数据项?`,
    form: {
      requiredMessages: ['优惠券名称不能为空', '优惠券面额不能为空', '满多少元可以使用不能为空', '发放数量不能为空', '每人限领个数不能为空', '固定日期不能为空'],
      fill: (tag) => ({
        name: `新券${tag}`,
        discountPrice: { text: '5', sent: 500 },
        usePrice: { text: '99.9', sent: 9990 },
        totalCount: '100',
        takeLimitCount: '2',
        validityType: { radio: '领取之后', sent: 2 },
        fixedStartTerm: '0',
        fixedEndTerm: '7',
      }),
      editField: 'name',
    },
    statusSwitch: { field: 'status', reload: false },
  },
  {
    deletable: false,
    name: 'PromotionCoupon',
    route: '/mall/promotion/coupon/list',
    prefix: '/promotion/coupon',
    pageSize: 10,
    textFilters: { nickname: '小明' },
    dictFilters: {},
    dateRangeFilters: ['createTime'],
    noMatch: { field: 'nickname', text: '没有这个会员' },
  },
  {
    name: 'PromotionRewardActivity',
    route: '/mall/promotion/reward-activity',
    prefix: '/promotion/reward-activity',
    pageSize: 10,
    textFilters: { name: '满减' },
    dictFilters: { status: { label: '关闭', value: '1' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({
      name: `套件满减${tag}`, startTime: Date.UTC(2026, 11, 1), endTime: Date.UTC(2027, 0, 1), conditionType: 20, productScope: 1,
      productScopeValues: [], remark: '', rules: [{ limit: 2, discountPrice: 100, freeDelivery: false, point: 0, giveCouponTemplateCounts: {} }],
    }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个活动' },
  },
]


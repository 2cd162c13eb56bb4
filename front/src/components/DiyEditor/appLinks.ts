// The storefront's pages a link (`url` field) may lead to, by group, and how a link is recognised.

/** Links that need a further choice before they lead anywhere. */
export const APP_LINK_TYPE = {
  COMBINATION_ACTIVITY: 0,
  SECKILL_ACTIVITY: 1,
  POINT_ACTIVITY: 2,
  ARTICLE_DETAIL: 3,
  COUPON_DETAIL: 4,
  DIY_PAGE_DETAIL: 5,
  CATEGORY_LIST: 6,
  SPU_LIST: 7,
  SPU_DETAIL_NORMAL: 8,
  SPU_DETAIL_COMBINATION: 9,
  SPU_DETAIL_SECKILL: 10,
} as const

export type AppLinkType = (typeof APP_LINK_TYPE)[keyof typeof APP_LINK_TYPE]

export interface AppLink {
  name: string
  path: string
  type?: AppLinkType
}

export interface AppLinkGroup {
  name: string
  links: AppLink[]
}

const T = APP_LINK_TYPE

export const APP_LINK_GROUPS: readonly AppLinkGroup[] = [
  {
    name: '商城',
    links: [
      { name: '首页', path: '/pages/index/index' },
      { name: '商品分类', path: '/pages/index/category', type: T.CATEGORY_LIST },
      { name: '购物车', path: '/pages/index/cart' },
      { name: '个人中心', path: '/pages/index/user' },
      { name: '商品搜索', path: '/pages/index/search' },
      { name: '自定义页面', path: '/pages/index/page', type: T.DIY_PAGE_DETAIL },
      { name: '客服', path: '/pages/chat/index' },
      { name: '系统设置', path: '/pages/public/setting' },
      { name: '常见问题', path: '/pages/public/faq' },
    ],
  },
  {
    name: '商品',
    links: [
      { name: '商品列表', path: '/pages/goods/list', type: T.SPU_LIST },
      { name: '商品详情', path: '/pages/goods/index', type: T.SPU_DETAIL_NORMAL },
      { name: '拼团商品详情', path: '/pages/goods/groupon', type: T.SPU_DETAIL_COMBINATION },
      { name: '秒杀商品详情', path: '/pages/goods/seckill', type: T.SPU_DETAIL_SECKILL },
    ],
  },
  {
    name: '营销活动',
    links: [
      { name: '拼团订单', path: '/pages/activity/groupon/order' },
      { name: '营销商品', path: '/pages/activity/index' },
      { name: '拼团活动', path: '/pages/activity/groupon/list', type: T.COMBINATION_ACTIVITY },
      { name: '秒杀活动', path: '/pages/activity/seckill/list', type: T.SECKILL_ACTIVITY },
      { name: '积分商城活动', path: '/pages/activity/point/list', type: T.POINT_ACTIVITY },
      { name: '签到中心', path: '/pages/app/sign' },
      { name: '优惠券中心', path: '/pages/coupon/list' },
      { name: '优惠券详情', path: '/pages/coupon/detail', type: T.COUPON_DETAIL },
      { name: '文章详情', path: '/pages/public/richtext', type: T.ARTICLE_DETAIL },
    ],
  },
  {
    name: '分销商城',
    links: [
      { name: '分销中心', path: '/pages/commission/index' },
      { name: '推广商品', path: '/pages/commission/goods' },
      { name: '分销订单', path: '/pages/commission/order' },
      { name: '我的团队', path: '/pages/commission/team' },
    ],
  },
  {
    name: '支付',
    links: [
      { name: '充值余额', path: '/pages/pay/recharge' },
      { name: '充值记录', path: '/pages/pay/recharge-log' },
    ],
  },
  {
    name: '用户中心',
    links: [
      { name: '用户信息', path: '/pages/user/info' },
      { name: '用户订单', path: '/pages/order/list' },
      { name: '售后订单', path: '/pages/order/aftersale/list' },
      { name: '商品收藏', path: '/pages/user/goods-collect' },
      { name: '浏览记录', path: '/pages/user/goods-log' },
      { name: '地址管理', path: '/pages/user/address/list' },
      { name: '用户佣金', path: '/pages/user/wallet/commission' },
      { name: '用户余额', path: '/pages/user/wallet/money' },
      { name: '用户积分', path: '/pages/user/wallet/score' },
    ],
  },
]

/** The path of a link without its query: "/pages/goods/list?x=1" → "/pages/goods/list". */
export function linkPath(url: string): string {
  const query = url.indexOf('?')
  return query < 0 ? url : url.slice(0, query)
}

/** Two links lead to the same page when their paths before "?" are equal. */
export function isSameLink(a: string, b: string): boolean {
  return linkPath(a) === linkPath(b)
}

/** The known link a url leads to, with its group; undefined for an address of no known page. */
export function findAppLink(url: string): { group: AppLinkGroup; link: AppLink } | undefined {
  for (const group of APP_LINK_GROUPS) {
    const link = group.links.find((candidate) => isSameLink(candidate.path, url))
    if (link !== undefined) return { group, link }
  }
  return undefined
}

/** The query `id` of a link (the category of a category link), or undefined when it has none. */
export function linkQueryId(url: string): number | undefined {
  const query = url.indexOf('?')
  if (query < 0) return undefined
  const raw = new URLSearchParams(url.slice(query + 1)).get('id')
  if (raw === null || raw.trim() === '') return undefined
  const id = Number(raw)
  return Number.isFinite(id) ? id : undefined
}

/** A link with its query `id` set to the chosen record (the category of a category link). */
export function withQueryId(url: string, id: number): string {
  const query = url.indexOf('?')
  const params = new URLSearchParams(query < 0 ? '' : url.slice(query + 1))
  params.set('id', String(id))
  return `${linkPath(url)}?${params.toString()}`
}

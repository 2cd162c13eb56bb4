import { describe, expect, it } from 'vitest'
import { APP_LINK_GROUPS, APP_LINK_TYPE, findAppLink, isSameLink, linkQueryId, withQueryId } from '../appLinks'

describe('storefront links', () => {
  it('lists the 37 links in six groups, each path once', () => {
    expect(APP_LINK_GROUPS.map((group) => [group.name, group.links.length])).toEqual([
      ['商城', 9],
      ['商品', 4],
      ['营销活动', 9],
      ['分销商城', 4],
      ['支付', 2],
      ['用户中心', 9],
    ])
    const paths = APP_LINK_GROUPS.flatMap((group) => group.links.map((link) => link.path))
    expect(new Set(paths).size).toBe(37)
  })

  it.each([
    ['/pages/goods/list?x=1', '商品', '商品列表', APP_LINK_TYPE.SPU_LIST],
    ['/pages/goods/list', '商品', '商品列表', APP_LINK_TYPE.SPU_LIST],
    ['/pages/index/category?id=3', '商城', '商品分类', APP_LINK_TYPE.CATEGORY_LIST],
    ['/pages/index/user', '商城', '个人中心', undefined],
    ['/pages/pay/recharge-log', '支付', '充值记录', undefined],
    ['/pages/public/richtext?id=4', '营销活动', '文章详情', APP_LINK_TYPE.ARTICLE_DETAIL],
  ])('%s is the link %s / %s', (url, group, name, type) => {
    const found = findAppLink(url)
    expect(found?.group.name).toBe(group)
    expect(found?.link.name).toBe(name)
    expect(found?.link.type).toBe(type)
  })

  it.each([['/pages/goods'], ['/pages/goods/list/extra'], [''], ['https://example.cn/pages/goods/list']])('%j is no known link', (url) => {
    expect(findAppLink(url)).toBeUndefined()
  })

  it.each([
    ['/pages/goods/list?x=1', '/pages/goods/list', true],
    ['/pages/index/category?id=3', '/pages/index/category?id=9', true],
    ['/pages/goods/list', '/pages/goods/index', false],
  ])('%s and %s lead to the same page: %s', (a, b, same) => {
    expect(isSameLink(a, b)).toBe(same)
  })

  it.each([
    ['/pages/index/category?id=3', 3],
    ['/pages/index/category?x=1&id=12', 12],
    ['/pages/index/category', undefined],
    ['/pages/index/category?id=', undefined],
    ['/pages/index/category?id=abc', undefined],
  ])('the category of %s is %s', (url, id) => {
    expect(linkQueryId(url)).toBe(id)
  })

  it.each([
    ['/pages/index/category', 7, '/pages/index/category?id=7'],
    ['/pages/index/category?id=3', 7, '/pages/index/category?id=7'],
    ['/pages/index/category?x=1', 7, '/pages/index/category?x=1&id=7'],
  ])('choosing category %s for %s gives %s', (url, id, expected) => {
    expect(withQueryId(url, id)).toBe(expected)
  })
})

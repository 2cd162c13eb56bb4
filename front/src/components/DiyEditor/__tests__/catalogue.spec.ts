import { describe, expect, it } from 'vitest'
import { catalogueEntry, COMPONENT_CATALOGUE, copyComponent, PAGE_LIBRARY, pageLibrary } from '../catalogue'
import { applyTabBarTheme, TAB_BAR_THEMES } from '../tabBarThemes'
import { TabBar } from '../catalogue'

describe('the component catalogue', () => {
  it.each([
    ['SearchBar', '搜索框', 'ep:search'],
    ['NoticeBar', '公告栏', 'ep:bell'],
    ['MenuSwiper', '菜单导航', 'bi:grid-3x2-gap'],
    ['MenuGrid', '宫格导航', 'bi:grid-3x3-gap'],
    ['MenuList', '列表导航', 'fa-solid:list'],
    ['Popover', '弹窗广告', 'carbon:popup'],
    ['FloatingActionButton', '悬浮按钮', 'tabler:float-right'],
    ['ImageBar', '图片展示', 'ep:picture'],
    ['Carousel', '轮播图', 'system-uicons:carousel'],
    ['TitleBar', '标题栏', 'material-symbols:line-start'],
    ['VideoPlayer', '视频播放', 'ep:video-play'],
    ['Divider', '分割线', 'tdesign:component-divider-vertical'],
    ['MagicCube', '广告魔方', 'bi:columns'],
    ['HotZone', '热区', 'tabler:hand-click'],
    ['ProductCard', '商品卡片', 'fluent:text-column-two-left-24-filled'],
    ['ProductList', '商品栏', 'fluent:text-column-two-24-filled'],
    ['UserCard', '用户卡片', 'mdi:user-card-details'],
    ['UserOrder', '用户订单', 'ep:list'],
    ['UserWallet', '用户资产', 'ep:wallet-filled'],
    ['UserCoupon', '用户卡券', 'ep:ticket'],
    ['PromotionCombination', '拼团', 'mdi:account-group'],
    ['PromotionSeckill', '秒杀', 'mdi:calendar-time'],
    ['PromotionPoint', '积分商城', 'ep:present'],
    ['CouponCard', '优惠券', 'ep:ticket'],
    ['PromotionArticle', '营销文章', 'ph:article-medium'],
    ['NavigationBar', '顶部导航栏', 'tabler:layout-navbar'],
    ['TabBar', '底部导航', 'fluent:table-bottom-row-16-filled'],
    ['PageConfig', '页面设置', 'ep:document'],
  ])('%s is "%s" with icon %s', (id, name, icon) => {
    expect(catalogueEntry(id)).toMatchObject({ id, name, icon })
  })

  it('holds exactly the 28 components', () => {
    expect(Object.keys(COMPONENT_CATALOGUE)).toHaveLength(28)
  })

  it.each([
    ['toString'],
    ['constructor'],
    ['searchBar'],
  ])('knows no component "%s"', (id) => {
    expect(catalogueEntry(id)).toBeUndefined()
  })

  // Stored documents and the storefront compare these literals; they must not be "tidied".
  it.each([
    ['TitleBar', 'titleColor', 'rgba(50, 50, 51, 10)'],
    ['TitleBar', 'descriptionColor', 'rgba(150, 151, 153, 10)'],
    ['TitleBar', 'more', { show: false, type: 'icon', text: '查看更多', url: '' }],
    ['SearchBar', 'backgroundColor', 'rgb(238, 238, 238)'],
    ['SearchBar', 'style', { bgType: 'color', bgColor: '#fff', marginBottom: 8, paddingTop: 8, paddingRight: 8, paddingBottom: 8, paddingLeft: 8 }],
    ['TabBar', 'style', { bgType: 'color', bgColor: '#fff', bgImg: '', color: '#282828', activeColor: '#fc4141' }],
    ['TabBar', 'theme', 'red'],
    ['ProductCard', 'btnBuy', { type: 'text', text: '立即购买', bgBeginColor: '#FF6000', bgEndColor: '#FE832A', imgUrl: '' }],
    ['PromotionCombination', 'activityIds', []],
    ['VideoPlayer', 'style', { bgType: 'color', bgColor: '#fff', marginBottom: 8, height: 300 }],
    ['Divider', 'borderType', 'solid'],
    ['CouponCard', 'textColor', '#E9B461'],
    ['NavigationBar', '_local', { previewMp: true, previewOther: false }],
    ['NavigationBar', 'mpCells', []],
    ['PageConfig', 'backgroundColor', '#f5f5f5'],
    ['MenuSwiper', 'list', [{ iconUrl: '', title: '标题', titleColor: '#333', url: '', badge: { show: false, text: '', textColor: '#fff', bgColor: '#FF6000' } }]],
    [
      'MenuGrid',
      'list',
      [{ iconUrl: '', title: '标题', titleColor: '#333', subtitle: '副标题', subtitleColor: '#bbb', url: '', badge: { show: false, text: '', textColor: '#fff', bgColor: '#FF6000' } }],
    ],
    ['MenuList', 'list', [{ iconUrl: '', title: '标题', titleColor: '#333', subtitle: '副标题', subtitleColor: '#bbb', url: '' }]],
  ])('%s defaults %s to %j', (id, field, value) => {
    expect((catalogueEntry(id)?.property as Record<string, unknown>)[field]).toEqual(value)
  })

  it.each([
    ['PromotionCombination', '去拼团'],
    ['PromotionSeckill', '立即秒杀'],
    ['PromotionPoint', '立即兑换'],
  ])('%s is a product card buying with "%s" and activities instead of products', (id, text) => {
    const property = catalogueEntry(id)?.property as Record<string, unknown> & { btnBuy: { text: string } }
    expect(property.btnBuy.text).toBe(text)
    expect('spuIds' in property).toBe(false)
    const without = (record: object, ...fields: string[]) => Object.fromEntries(Object.entries(record).filter(([key]) => !fields.includes(key)))
    expect(without(property, 'activityIds', 'btnBuy')).toEqual(without(COMPONENT_CATALOGUE.ProductCard!.property, 'spuIds', 'btnBuy'))
  })

  it('draws the pop-up advert and the floating button over the page', () => {
    const fixed = Object.values(COMPONENT_CATALOGUE).filter((entry) => entry.position === 'fixed').map((entry) => entry.id)
    expect(fixed).toEqual(['Popover', 'FloatingActionButton'])
  })

  it('defaults the tab bar to the four storefront tabs, each with both icons', () => {
    expect(TabBar.property.items.map(({ text, url }) => [text, url])).toEqual([
      ['首页', '/pages/index/index'],
      ['分类', '/pages/index/category?id=3'],
      ['购物车', '/pages/index/cart'],
      ['我的', '/pages/index/user'],
    ])
    for (const item of TabBar.property.items) {
      expect(item.iconUrl).not.toBe('')
      expect(item.activeIconUrl).not.toBe(item.iconUrl)
    }
  })

  it('copies a component with a record of its own', () => {
    const copy = copyComponent(COMPONENT_CATALOGUE.MenuGrid!)
    ;(copy.property as { list: unknown[] }).list.push({})
    expect((COMPONENT_CATALOGUE.MenuGrid?.property as { list: unknown[] }).list).toHaveLength(1)
  })
})

describe('the widget library', () => {
  it('groups the placeable widgets in order, each expanded and known', () => {
    expect(PAGE_LIBRARY.map((group) => [group.name, group.components.length, group.extended])).toEqual([
      ['基础组件', 7, true],
      ['图文组件', 7, true],
      ['商品组件', 2, true],
      ['用户组件', 4, true],
      ['营销组件', 5, true],
    ])
    const ids = PAGE_LIBRARY.flatMap((group) => group.components)
    expect(ids.every((id) => catalogueEntry(id) !== undefined)).toBe(true)
    expect(new Set(ids).size).toBe(25)
  })

  it('hands out copies a host may change', () => {
    pageLibrary()[0]?.components.pop()
    expect(PAGE_LIBRARY[0]?.components).toHaveLength(7)
  })
})

describe('tab-bar themes', () => {
  it('has the 15 themes with distinct ids', () => {
    expect(TAB_BAR_THEMES).toHaveLength(15)
    expect(new Set(TAB_BAR_THEMES.map((theme) => theme.id)).size).toBe(15)
  })

  it.each([
    ['blue', '海蓝', '#0081ff'],
    ['red', '中国红', '#d10019'],
    ['gray', '草灰', '#aaaaaa'],
    ['grey', '玄灰', '#8799a3'],
  ])('choosing %s (%s) sets the active colour %s', (id, name, color) => {
    const tabBar = copyComponent(TabBar).property
    expect(TAB_BAR_THEMES.find((theme) => theme.id === id)?.name).toBe(name)
    applyTabBarTheme(tabBar, id)
    expect(tabBar.theme).toBe(id)
    expect(tabBar.style.activeColor).toBe(color)
    expect(tabBar.style.color).toBe('#282828')
  })

  it('leaves the tab bar alone for an unknown theme', () => {
    const tabBar = copyComponent(TabBar).property
    applyTabBarTheme(tabBar, 'rainbow')
    expect(tabBar.theme).toBe('red')
    expect(tabBar.style.activeColor).toBe('#fc4141')
  })
})

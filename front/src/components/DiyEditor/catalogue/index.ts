// The catalogue: every component the designer knows, by identifier, and the library groups.

import { FloatingActionButton, MenuGrid, MenuList, MenuSwiper, NoticeBar, Popover, SearchBar } from './basic'
import { NavigationBar, PageConfig, TabBar } from './frame'
import { Carousel, Divider, HotZone, ImageBar, MagicCube, TitleBar, VideoPlayer } from './media'
import { CouponCard, PromotionArticle, UserCard, UserCoupon, UserOrder, UserWallet } from './member'
import { ProductCard, ProductList, PromotionCombination, PromotionPoint, PromotionSeckill } from './product'
import type { DiyComponent } from './types'

export * from './types'
export * from './basic'
export * from './frame'
export * from './media'
export * from './member'
export * from './product'

const ENTRIES: DiyComponent[] = [
  SearchBar,
  NoticeBar,
  MenuSwiper,
  MenuGrid,
  MenuList,
  Popover,
  FloatingActionButton,
  ImageBar,
  Carousel,
  TitleBar,
  VideoPlayer,
  Divider,
  MagicCube,
  HotZone,
  ProductCard,
  ProductList,
  UserCard,
  UserOrder,
  UserWallet,
  UserCoupon,
  PromotionCombination,
  PromotionSeckill,
  PromotionPoint,
  CouponCard,
  PromotionArticle,
  NavigationBar,
  TabBar,
  PageConfig,
]

/** Catalogue entries by identifier. The entries are templates: copy them with `copyComponent`. */
export const COMPONENT_CATALOGUE: Readonly<Record<string, DiyComponent>> = Object.freeze(
  Object.fromEntries(ENTRIES.map((entry) => [entry.id, entry])),
)

/** The catalogue entry of an identifier, or undefined for one this designer does not know. */
export function catalogueEntry(id: string): DiyComponent | undefined {
  return Object.prototype.hasOwnProperty.call(COMPONENT_CATALOGUE, id) ? COMPONENT_CATALOGUE[id] : undefined
}

/** A deep copy of JSON data (records are plain JSON; also works on reactive proxies). */
export function copyRecord<T>(value: T): T {
  return JSON.parse(JSON.stringify(value)) as T
}

/** A catalogue entry with its own copy of the default record. */
export function copyComponent<T extends object>(entry: DiyComponent<T>): DiyComponent<T> {
  return { ...entry, property: copyRecord(entry.property) }
}

/** A group of the widget library: name, expanded at first, identifiers in order. */
export interface LibraryGroup {
  name: string
  extended: boolean
  components: string[]
}

/** The widget library of a page, in order, each group expanded. */
export const PAGE_LIBRARY: readonly LibraryGroup[] = [
  {
    name: '基础组件',
    extended: true,
    components: ['SearchBar', 'NoticeBar', 'MenuSwiper', 'MenuGrid', 'MenuList', 'Popover', 'FloatingActionButton'],
  },
  {
    name: '图文组件',
    extended: true,
    components: ['ImageBar', 'Carousel', 'TitleBar', 'VideoPlayer', 'Divider', 'MagicCube', 'HotZone'],
  },
  { name: '商品组件', extended: true, components: ['ProductCard', 'ProductList'] },
  { name: '用户组件', extended: true, components: ['UserCard', 'UserOrder', 'UserWallet', 'UserCoupon'] },
  {
    name: '营销组件',
    extended: true,
    components: ['PromotionCombination', 'PromotionSeckill', 'PromotionPoint', 'CouponCard', 'PromotionArticle'],
  },
]

/** A fresh copy of the page library (the designer's `libs` may be changed by its host). */
export function pageLibrary(): LibraryGroup[] {
  return PAGE_LIBRARY.map((group) => ({ ...group, components: [...group.components] }))
}

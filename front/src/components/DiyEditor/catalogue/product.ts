// The product widgets (card and list) and the activity widgets drawn as product cards.

import type { ComponentStyle, DiyComponent, ShownField } from './types'

const cardStyle = (): ComponentStyle => ({ bgType: 'color', bgColor: '', marginLeft: 8, marginRight: 8, marginBottom: 8 })

export interface ProductCardFields {
  name: ShownField
  introduction: ShownField
  price: ShownField
  marketPrice: ShownField
  salesCount: ShownField
  stock: ShownField
}

export interface ProductBadge {
  show: boolean
  imgUrl: string
}

export interface BuyButton {
  type: 'text' | 'img'
  text: string
  bgBeginColor: string
  bgEndColor: string
  imgUrl: string
}

/** What product cards and the three activity widgets share. */
export interface ProductCardLook {
  layoutType: 'oneColBigImg' | 'oneColSmallImg' | 'twoCol'
  fields: ProductCardFields
  badge: ProductBadge
  btnBuy: BuyButton
  borderRadiusTop: number
  borderRadiusBottom: number
  space: number
  style: ComponentStyle
}

export interface ProductCardProperty extends ProductCardLook {
  spuIds: number[]
}

export interface ActivityCardProperty extends ProductCardLook {
  activityIds: number[]
}

function cardLook(buttonText: string): ProductCardLook {
  return {
    layoutType: 'oneColBigImg',
    fields: {
      name: { show: true, color: '#000' },
      introduction: { show: true, color: '#999' },
      price: { show: true, color: '#ff3000' },
      marketPrice: { show: true, color: '#c4c4c4' },
      salesCount: { show: true, color: '#c4c4c4' },
      stock: { show: false, color: '#c4c4c4' },
    },
    badge: { show: false, imgUrl: '' },
    btnBuy: { type: 'text', text: buttonText, bgBeginColor: '#FF6000', bgEndColor: '#FE832A', imgUrl: '' },
    borderRadiusTop: 8,
    borderRadiusBottom: 8,
    space: 8,
    style: cardStyle(),
  }
}

export const ProductCard: DiyComponent<ProductCardProperty> = {
  id: 'ProductCard',
  name: '商品卡片',
  icon: 'fluent:text-column-two-left-24-filled',
  property: { ...cardLook('立即购买'), spuIds: [] },
}

export interface ProductListProperty {
  layoutType: 'twoCol' | 'threeCol' | 'horizSwiper'
  fields: { name: ShownField; price: ShownField }
  badge: ProductBadge
  borderRadiusTop: number
  borderRadiusBottom: number
  space: number
  spuIds: number[]
  style: ComponentStyle
}

export const ProductList: DiyComponent<ProductListProperty> = {
  id: 'ProductList',
  name: '商品栏',
  icon: 'fluent:text-column-two-24-filled',
  property: {
    layoutType: 'twoCol',
    fields: { name: { show: true, color: '#000' }, price: { show: true, color: '#ff3000' } },
    badge: { show: false, imgUrl: '' },
    borderRadiusTop: 8,
    borderRadiusBottom: 8,
    space: 8,
    spuIds: [],
    style: cardStyle(),
  },
}

export const PromotionCombination: DiyComponent<ActivityCardProperty> = {
  id: 'PromotionCombination',
  name: '拼团',
  icon: 'mdi:account-group',
  property: { ...cardLook('去拼团'), activityIds: [] },
}

export const PromotionSeckill: DiyComponent<ActivityCardProperty> = {
  id: 'PromotionSeckill',
  name: '秒杀',
  icon: 'mdi:calendar-time',
  property: { ...cardLook('立即秒杀'), activityIds: [] },
}

export const PromotionPoint: DiyComponent<ActivityCardProperty> = {
  id: 'PromotionPoint',
  name: '积分商城',
  icon: 'ep:present',
  property: { ...cardLook('立即兑换'), activityIds: [] },
}

// The member widgets (drawn as sample blocks), the coupon card and the article.

import type { ComponentStyle, DiyComponent } from './types'

interface StyleOnlyProperty {
  style: ComponentStyle
}

export type UserCardProperty = StyleOnlyProperty
export type UserOrderProperty = StyleOnlyProperty
export type UserWalletProperty = StyleOnlyProperty
export type UserCouponProperty = StyleOnlyProperty

const sideStyle = (): ComponentStyle => ({ bgType: 'color', bgColor: '', marginLeft: 8, marginRight: 8, marginBottom: 8 })

export const UserCard: DiyComponent<UserCardProperty> = {
  id: 'UserCard',
  name: '用户卡片',
  icon: 'mdi:user-card-details',
  property: { style: { bgType: 'color', bgColor: '', marginBottom: 8 } },
}

export const UserOrder: DiyComponent<UserOrderProperty> = {
  id: 'UserOrder',
  name: '用户订单',
  icon: 'ep:list',
  property: { style: sideStyle() },
}

export const UserWallet: DiyComponent<UserWalletProperty> = {
  id: 'UserWallet',
  name: '用户资产',
  icon: 'ep:wallet-filled',
  property: { style: sideStyle() },
}

export const UserCoupon: DiyComponent<UserCouponProperty> = {
  id: 'UserCoupon',
  name: '用户卡券',
  icon: 'ep:ticket',
  property: { style: sideStyle() },
}

export interface CouponCardProperty {
  columns: 1 | 2 | 3
  bgImg: string
  textColor: string
  button: { color: string; bgColor: string }
  space: number
  couponIds: number[]
  style: ComponentStyle
}

export const CouponCard: DiyComponent<CouponCardProperty> = {
  id: 'CouponCard',
  name: '优惠券',
  icon: 'ep:ticket',
  property: {
    columns: 1,
    bgImg: '',
    textColor: '#E9B461',
    button: { color: '#434343', bgColor: '' },
    space: 0,
    couponIds: [],
    style: { bgType: 'color', bgColor: '', marginBottom: 8 },
  },
}

export interface PromotionArticleProperty {
  /** The article shown; absent until one is chosen. */
  id?: number
  style: ComponentStyle
}

export const PromotionArticle: DiyComponent<PromotionArticleProperty> = {
  id: 'PromotionArticle',
  name: '营销文章',
  icon: 'ph:article-medium',
  property: { style: sideStyle() },
}

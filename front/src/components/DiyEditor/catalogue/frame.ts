// The page frame: page settings, top navigation bar and bottom tab bar.

import { defaultTabIcons } from '../settings'
import type { DiyComponent } from './types'

export interface PageConfigProperty {
  description: string
  backgroundColor: string
  backgroundImage: string
}

export const PageConfig: DiyComponent<PageConfigProperty> = {
  id: 'PageConfig',
  name: '页面设置',
  icon: 'ep:document',
  property: { description: '', backgroundColor: '#f5f5f5', backgroundImage: '' },
}

/** A cell of the navigation bar, placed by `left` and `width` in cells of its one-row grid. */
export interface NavigationBarCell {
  type: 'text' | 'image' | 'search'
  text?: string
  textColor?: string
  imgUrl?: string
  url?: string
  placeholder?: string
  borderRadius?: number
  left: number
  width: number
}

export interface NavigationBarProperty {
  bgType: 'color' | 'img'
  bgColor: string
  bgImg: string
  styleType: 'normal' | 'inner'
  alwaysShow: boolean
  /** Cells shown by the mini-program. */
  mpCells: NavigationBarCell[]
  /** Cells shown by the other clients. */
  otherCells: NavigationBarCell[]
  /** Which cell set the designer previews. */
  _local: { previewMp: boolean; previewOther: boolean }
}

export const NavigationBar: DiyComponent<NavigationBarProperty> = {
  id: 'NavigationBar',
  name: '顶部导航栏',
  icon: 'tabler:layout-navbar',
  property: {
    bgType: 'color',
    bgColor: '#fff',
    bgImg: '',
    styleType: 'normal',
    alwaysShow: true,
    mpCells: [],
    otherCells: [],
    _local: { previewMp: true, previewOther: false },
  },
}

export interface TabBarItem {
  text: string
  url: string
  iconUrl: string
  activeIconUrl: string
}

export interface TabBarStyle {
  bgType: 'color' | 'img'
  bgColor: string
  bgImg: string
  color: string
  activeColor: string
}

export interface TabBarProperty {
  theme: string
  style: TabBarStyle
  items: TabBarItem[]
}

export const TabBar: DiyComponent<TabBarProperty> = {
  id: 'TabBar',
  name: '底部导航',
  icon: 'fluent:table-bottom-row-16-filled',
  property: {
    theme: 'red',
    // "#fc4141" differs from the red theme's "#d10019" on purpose: stored documents carry it.
    style: { bgType: 'color', bgColor: '#fff', bgImg: '', color: '#282828', activeColor: '#fc4141' },
    items: [
      { text: '首页', url: '/pages/index/index', ...defaultTabIcons('home') },
      { text: '分类', url: '/pages/index/category?id=3', ...defaultTabIcons('category') },
      { text: '购物车', url: '/pages/index/cart', ...defaultTabIcons('cart') },
      { text: '我的', url: '/pages/index/user', ...defaultTabIcons('user') },
    ],
  },
}

// The basic widgets: search bar, notice bar, the three menus, pop-up advert and floating button.

import { DEFAULT_NOTICE_ICON_URL } from '../settings'
import type { ComponentStyle, DiyComponent, MenuBadge } from './types'

export interface SearchBarProperty {
  height: number
  showScan: boolean
  borderRadius: number
  placeholder: string
  placeholderPosition: 'left' | 'center'
  backgroundColor: string
  textColor: string
  hotKeywords: string[]
  style: ComponentStyle
}

export const SearchBar: DiyComponent<SearchBarProperty> = {
  id: 'SearchBar',
  name: '搜索框',
  icon: 'ep:search',
  property: {
    height: 28,
    showScan: false,
    borderRadius: 0,
    placeholder: '搜索商品',
    placeholderPosition: 'left',
    backgroundColor: 'rgb(238, 238, 238)',
    textColor: 'rgb(150, 151, 153)',
    hotKeywords: [],
    style: {
      bgType: 'color',
      bgColor: '#fff',
      marginBottom: 8,
      paddingTop: 8,
      paddingRight: 8,
      paddingBottom: 8,
      paddingLeft: 8,
    },
  },
}

export interface NoticeContent {
  text: string
  url: string
}

export interface NoticeBarProperty {
  iconUrl: string
  contents: NoticeContent[]
  backgroundColor: string
  textColor: string
  style: ComponentStyle
}

export const NoticeBar: DiyComponent<NoticeBarProperty> = {
  id: 'NoticeBar',
  name: '公告栏',
  icon: 'ep:bell',
  property: {
    iconUrl: DEFAULT_NOTICE_ICON_URL,
    contents: [{ text: '', url: '' }],
    backgroundColor: '#fff',
    textColor: '#333',
    style: { bgType: 'color', bgColor: '#fff', marginBottom: 8 },
  },
}

const emptyBadge = (): MenuBadge => ({ show: false, text: '', textColor: '#fff', bgColor: '#FF6000' })

export interface MenuSwiperItem {
  iconUrl: string
  title: string
  titleColor: string
  url: string
  badge: MenuBadge
}

export interface MenuSwiperProperty {
  layout: 'iconText' | 'icon'
  row: 1 | 2
  column: 3 | 4 | 5
  list: MenuSwiperItem[]
  style: ComponentStyle
}

/** A new menu-swiper item (also the list editor's template). */
export const emptyMenuSwiperItem = (): MenuSwiperItem => ({ iconUrl: '', title: '标题', titleColor: '#333', url: '', badge: emptyBadge() })

export const MenuSwiper: DiyComponent<MenuSwiperProperty> = {
  id: 'MenuSwiper',
  name: '菜单导航',
  icon: 'bi:grid-3x2-gap',
  property: {
    layout: 'iconText',
    row: 1,
    column: 3,
    list: [emptyMenuSwiperItem()],
    style: { bgType: 'color', bgColor: '#fff', marginBottom: 8 },
  },
}

export interface MenuListItem {
  iconUrl: string
  title: string
  titleColor: string
  subtitle: string
  subtitleColor: string
  url: string
}

export const emptyMenuListItem = (): MenuListItem => ({ iconUrl: '', title: '标题', titleColor: '#333', subtitle: '副标题', subtitleColor: '#bbb', url: '' })

export interface MenuGridItem extends MenuListItem {
  badge: MenuBadge
}

export interface MenuGridProperty {
  column: 3 | 4
  list: MenuGridItem[]
  style: ComponentStyle
}

export const emptyMenuGridItem = (): MenuGridItem => ({ ...emptyMenuListItem(), badge: emptyBadge() })

export const MenuGrid: DiyComponent<MenuGridProperty> = {
  id: 'MenuGrid',
  name: '宫格导航',
  icon: 'bi:grid-3x3-gap',
  property: {
    column: 3,
    list: [emptyMenuGridItem()],
    style: {
      bgType: 'color',
      bgColor: '#fff',
      marginBottom: 8,
      marginLeft: 8,
      marginRight: 8,
      paddingTop: 8,
      paddingRight: 8,
      paddingBottom: 8,
      paddingLeft: 8,
      borderTopLeftRadius: 8,
      borderTopRightRadius: 8,
      borderBottomRightRadius: 8,
      borderBottomLeftRadius: 8,
    },
  },
}

export interface MenuListProperty {
  list: MenuListItem[]
  style: ComponentStyle
}

export const MenuList: DiyComponent<MenuListProperty> = {
  id: 'MenuList',
  name: '列表导航',
  icon: 'fa-solid:list',
  property: {
    list: [emptyMenuListItem()],
    style: { bgType: 'color', bgColor: '#fff', marginBottom: 8 },
  },
}

export interface PopoverItem {
  imgUrl: string
  url: string
  showType: 'once' | 'always'
}

export interface PopoverProperty {
  list: PopoverItem[]
}

export const Popover: DiyComponent<PopoverProperty> = {
  id: 'Popover',
  name: '弹窗广告',
  icon: 'carbon:popup',
  position: 'fixed',
  property: { list: [{ imgUrl: '', url: '', showType: 'once' }] },
}

export interface FloatingActionButtonItem {
  imgUrl: string
  text: string
  textColor: string
  url: string
}

export interface FloatingActionButtonProperty {
  direction: 'vertical' | 'horizontal'
  showText: boolean
  list: FloatingActionButtonItem[]
}

export const FloatingActionButton: DiyComponent<FloatingActionButtonProperty> = {
  id: 'FloatingActionButton',
  name: '悬浮按钮',
  icon: 'tabler:float-right',
  position: 'fixed',
  property: {
    direction: 'vertical',
    showText: true,
    list: [{ imgUrl: '', text: '', textColor: '#fff', url: '' }],
  },
}

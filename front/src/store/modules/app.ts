import { defineStore } from 'pinia'

import { PRODUCT_NAME } from '@/constants/product'
import { CacheKey, useCache } from '@/hooks/web/useCache'
import { showFeedback } from '@/plugins/feedbackOnDemand'
import { isRecord } from '@/utils/typeGuards'

import { store } from '../index'

const { wsCache } = useCache()

export const LAYOUT_NAMES = ['classic', 'topLeft', 'top', 'cutMenu'] as const
export type LayoutType = (typeof LAYOUT_NAMES)[number]

export type ElementSize = 'default' | 'large' | 'small'

/** Local-storage key of the fixed-menu switch. */
const FIXED_MENU_KEY = 'fixedMenu'

export interface ThemeTypes {
  elColorPrimary: string
  leftMenuBorderColor: string
  leftMenuBgColor: string
  leftMenuBgLightColor: string
  leftMenuBgActiveColor: string
  leftMenuCollapseBgActiveColor: string
  leftMenuTextColor: string
  leftMenuTextActiveColor: string
  logoTitleTextColor: string
  logoBorderColor: string
  topHeaderBgColor: string
  topHeaderTextColor: string
  topHeaderHoverColor: string
  topToolBorderColor: string
}

export function defaultTheme(): ThemeTypes {
  return {
    elColorPrimary: '#409eff',
    leftMenuBorderColor: 'inherit',
    leftMenuBgColor: '#001529',
    leftMenuBgLightColor: '#0f2438',
    leftMenuBgActiveColor: 'var(--el-color-primary)',
    leftMenuCollapseBgActiveColor: 'var(--el-color-primary)',
    leftMenuTextColor: '#bfcbd9',
    leftMenuTextActiveColor: '#fff',
    logoTitleTextColor: '#fff',
    logoBorderColor: 'inherit',
    topHeaderBgColor: '#fff',
    topHeaderTextColor: 'inherit',
    topHeaderHoverColor: '#f6f6f6',
    topToolBorderColor: '#eee',
  }
}

export const MOBILE_LAYOUT_WARNING = '移动端模式下不支持切换其他布局'

function storedLayout(): LayoutType {
  const layout = wsCache.get(CacheKey.LAYOUT)
  return LAYOUT_NAMES.find((name) => name === layout) ?? 'classic'
}

function storedFlag(key: string): boolean {
  return wsCache.get(key) === true
}

/** The stored theme over the defaults; fields that are not texts are ignored. */
function storedTheme(): ThemeTypes {
  const theme = defaultTheme()
  const stored = wsCache.get(CacheKey.THEME)
  if (!isRecord(stored)) return theme
  for (const key of Object.keys(theme) as Array<keyof ThemeTypes>) {
    const value = stored[key]
    if (typeof value === 'string') theme[key] = value
  }
  return theme
}

/** "elColorPrimary" → "el-color-primary". */
function kebabCase(name: string): string {
  return name.replace(/([A-Z])/g, '-$1').toLowerCase()
}

interface AppState {
  title: string
  pageLoading: boolean
  layout: LayoutType
  isDark: boolean
  theme: ThemeTypes
  greyMode: boolean
  footer: boolean
  mobile: boolean
  fixedMenu: boolean
  breadcrumb: boolean
  breadcrumbIcon: boolean
  collapse: boolean
  uniqueOpened: boolean
  hamburger: boolean
  screenfull: boolean
  size: boolean
  locale: boolean
  message: boolean
  tagsView: boolean
  tagsViewIcon: boolean
  logo: boolean
  fixedHeader: boolean
  currentSize: ElementSize
  sizeMap: ElementSize[]
}

export const useAppStore = defineStore('app', {
  state: (): AppState => ({
    title: PRODUCT_NAME,
    pageLoading: true,
    layout: storedLayout(),
    isDark: storedFlag(CacheKey.IS_DARK),
    theme: storedTheme(),
    greyMode: false,
    footer: false,
    mobile: false,
    fixedMenu: storedFlag(FIXED_MENU_KEY),
    breadcrumb: true,
    breadcrumbIcon: true,
    collapse: false,
    uniqueOpened: true,
    hamburger: true,
    screenfull: true,
    size: true,
    locale: true,
    message: true,
    tagsView: true,
    tagsViewIcon: true,
    logo: true,
    fixedHeader: true,
    currentSize: 'default',
    sizeMap: ['default', 'large', 'small'],
  }),
  getters: {
    getTitle: (state) => state.title,
    getPageLoading: (state) => state.pageLoading,
    getLayout: (state) => state.layout,
    getIsDark: (state) => state.isDark,
    getTheme: (state) => state.theme,
    getGreyMode: (state) => state.greyMode,
    getFooter: (state) => state.footer,
    getMobile: (state) => state.mobile,
    getFixedMenu: (state) => state.fixedMenu,
    getBreadcrumb: (state) => state.breadcrumb,
    getBreadcrumbIcon: (state) => state.breadcrumbIcon,
    getCollapse: (state) => state.collapse,
    getUniqueOpened: (state) => state.uniqueOpened,
    getHamburger: (state) => state.hamburger,
    getScreenfull: (state) => state.screenfull,
    getSize: (state) => state.size,
    getLocale: (state) => state.locale,
    getMessage: (state) => state.message,
    getTagsView: (state) => state.tagsView,
    getTagsViewIcon: (state) => state.tagsViewIcon,
    getLogo: (state) => state.logo,
    getFixedHeader: (state) => state.fixedHeader,
    getCurrentSize: (state) => state.currentSize,
    getSizeMap: (state) => state.sizeMap,
  },
  actions: {
    setTitle(title: string) {
      this.title = title
    },
    setPageLoading(pageLoading: boolean) {
      this.pageLoading = pageLoading
    },
    setLayout(layout: LayoutType) {
      if (this.mobile && layout !== 'classic') {
        void showFeedback(({ ElMessage }) => ElMessage.warning(MOBILE_LAYOUT_WARNING), MOBILE_LAYOUT_WARNING)
        return
      }
      this.layout = layout
      wsCache.set(CacheKey.LAYOUT, layout)
    },
    setIsDark(isDark: boolean) {
      this.isDark = isDark
      const root = document.documentElement.classList
      root.add(isDark ? 'dark' : 'light')
      root.remove(isDark ? 'light' : 'dark')
      wsCache.set(CacheKey.IS_DARK, isDark)
    },
    setTheme(theme: Partial<ThemeTypes>) {
      this.theme = { ...this.theme, ...theme }
      wsCache.set(CacheKey.THEME, this.theme)
    },
    setCssVarTheme() {
      for (const [name, value] of Object.entries(this.theme)) {
        document.documentElement.style.setProperty(`--${kebabCase(name)}`, value)
      }
    },
    setGreyMode(greyMode: boolean) {
      this.greyMode = greyMode
    },
    setFooter(footer: boolean) {
      this.footer = footer
    },
    setMobile(mobile: boolean) {
      this.mobile = mobile
    },
    setFixedMenu(fixedMenu: boolean) {
      this.fixedMenu = fixedMenu
      wsCache.set(FIXED_MENU_KEY, fixedMenu)
    },
    setBreadcrumb(breadcrumb: boolean) {
      this.breadcrumb = breadcrumb
    },
    setBreadcrumbIcon(breadcrumbIcon: boolean) {
      this.breadcrumbIcon = breadcrumbIcon
    },
    setCollapse(collapse: boolean) {
      this.collapse = collapse
    },
    setUniqueOpened(uniqueOpened: boolean) {
      this.uniqueOpened = uniqueOpened
    },
    setHamburger(hamburger: boolean) {
      this.hamburger = hamburger
    },
    setScreenfull(screenfull: boolean) {
      this.screenfull = screenfull
    },
    setSize(size: boolean) {
      this.size = size
    },
    setLocale(locale: boolean) {
      this.locale = locale
    },
    setMessage(message: boolean) {
      this.message = message
    },
    setTagsView(tagsView: boolean) {
      this.tagsView = tagsView
    },
    setTagsViewIcon(tagsViewIcon: boolean) {
      this.tagsViewIcon = tagsViewIcon
    },
    setLogo(logo: boolean) {
      this.logo = logo
    },
    setFixedHeader(fixedHeader: boolean) {
      this.fixedHeader = fixedHeader
    },
    setCurrentSize(currentSize: ElementSize) {
      this.currentSize = currentSize
    },
  },
})

/** The app store outside components (guards, boot), bound to the window's store container. */
export function useAppStoreWithOut() {
  return useAppStore(store)
}

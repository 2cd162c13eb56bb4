import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'

import { ElMessage } from '@/config/axios/__tests__/elementPlusMock'
import { CacheKey, useCache } from '@/hooks/web/useCache'

import { defaultTheme, useAppStore } from '../modules/app'

vi.mock('element-plus', () => import('@/config/axios/__tests__/elementPlusMock'))

beforeEach(() => {
  localStorage.clear()
  document.documentElement.className = ''
  document.documentElement.removeAttribute('style')
  setActivePinia(createPinia())
  ElMessage.warning.mockReset()
})

describe('app store', () => {
  it('starts with the product title, loading, classic layout, light mode, default theme', () => {
    const app = useAppStore()
    expect(app.title).toBe('Kestrova')
    expect(app.pageLoading).toBe(true)
    expect(app.layout).toBe('classic')
    expect(app.isDark).toBe(false)
    expect(app.fixedMenu).toBe(false)
    expect(app.theme).toEqual(defaultTheme())
    expect(app.theme.elColorPrimary).toBe('#409eff')
  })

  it('stores dark mode under the empty key and marks the document', () => {
    const app = useAppStore()
    app.setIsDark(true)
    expect(localStorage.getItem('')).toContain('true')
    expect(useCache().wsCache.get(CacheKey.IS_DARK)).toBe(true)
    expect(localStorage.getItem('isDark')).toBeNull()
    expect(document.documentElement.classList.contains('dark')).toBe(true)
    expect(document.documentElement.classList.contains('light')).toBe(false)

    app.setIsDark(false)
    expect(useCache().wsCache.get('')).toBe(false)
    expect(document.documentElement.classList.contains('light')).toBe(true)
    expect(document.documentElement.classList.contains('dark')).toBe(false)
  })

  it('reads the stored settings when it is created', () => {
    const { wsCache } = useCache()
    wsCache.set(CacheKey.IS_DARK, true)
    wsCache.set(CacheKey.LAYOUT, 'topLeft')
    wsCache.set(CacheKey.THEME, { ...defaultTheme(), elColorPrimary: '#ff0000' })
    wsCache.set('fixedMenu', true)
    const app = useAppStore()
    expect(app.isDark).toBe(true)
    expect(app.layout).toBe('topLeft')
    expect(app.theme.elColorPrimary).toBe('#ff0000')
    expect(app.fixedMenu).toBe(true)
  })

  it('falls back to the defaults when the stored settings are corrupt', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {})
    localStorage.setItem('', '{"c":1,"e":8640000000000000,"v":"tru')
    localStorage.setItem('theme', '[[[')
    const { wsCache } = useCache()
    wsCache.set(CacheKey.LAYOUT, 'sideways')
    const app = useAppStore()
    expect(app.isDark).toBe(false)
    expect(app.layout).toBe('classic')
    expect(app.theme).toEqual(defaultTheme())
    vi.restoreAllMocks()
  })

  it('refuses another layout on a mobile layout with a warning', async () => {
    const app = useAppStore()
    app.setMobile(true)
    app.setLayout('top')
    expect(app.layout).toBe('classic')
    // The toast's widgets load on first use.
    await vi.waitFor(() => expect(ElMessage.warning).toHaveBeenCalledWith('移动端模式下不支持切换其他布局'))
    app.setMobile(false)
    app.setLayout('top')
    expect(app.layout).toBe('top')
    expect(useCache().wsCache.get(CacheKey.LAYOUT)).toBe('top')
  })

  it('merges and stores theme colours and writes them as CSS variables', () => {
    const app = useAppStore()
    app.setTheme({ elColorPrimary: '#123456' })
    expect(app.theme.leftMenuBgColor).toBe('#001529')
    expect(useCache().wsCache.get(CacheKey.THEME)).toMatchObject({ elColorPrimary: '#123456' })
    app.setCssVarTheme()
    const style = document.documentElement.style
    expect(style.getPropertyValue('--el-color-primary')).toBe('#123456')
    expect(style.getPropertyValue('--left-menu-bg-active-color')).toBe('var(--el-color-primary)')
  })
})

import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createApp } from 'vue'

import { CacheKey, useCache } from '@/hooks/web/useCache'
import { changeLocale } from '@/hooks/web/useLocale'
import { t, useI18n } from '@/hooks/web/useI18n'
import { useLocaleStore } from '@/store/modules/locales'

import { setI18nInstance } from '../instance'
import en from '../lang/en'
import zhCN from '../lang/zh-CN'
import { loadLocaleMessages } from '../languages'
import { setupI18n } from '../setupI18n'

type Messages = { [key: string]: string | Messages }

/** Every message key: families nest with ".", top-level keys stand alone. */
function keysOf(messages: Messages, prefix = ''): string[] {
  return Object.entries(messages).flatMap(([key, value]) =>
    typeof value === 'string' ? [`${prefix}${key}`] : keysOf(value, `${prefix}${key}.`),
  )
}

function familyCounts(keys: string[]): Record<string, number> {
  const counts: Record<string, number> = {}
  for (const key of keys) {
    const family = key === 'OAuth 2.0' ? key : (key.split('.')[0] as string)
    counts[family] = (counts[family] ?? 0) + 1
  }
  return counts
}

/** An application to install the translator on; the tests read it through `t`. */
function bareApp() {
  return createApp({})
}

beforeEach(() => {
  setActivePinia(createPinia())
  localStorage.clear()
})

afterEach(() => {
  setI18nInstance(undefined)
  vi.restoreAllMocks()
})

describe('language files', () => {
  const zhKeys = keysOf(zhCN)
  const enKeys = keysOf(en)

  it('share every key but the few each language lacks', () => {
    expect(zhKeys.filter((key) => !enKeys.includes(key)).sort()).toEqual([
      'OAuth 2.0',
      'profile.password.pwdRules',
      'router.socialLogin',
      'setting.tagsViewImmerse',
      'sys.login.ssoFormTitle',
    ])
    expect(enKeys.filter((key) => !zhKeys.includes(key))).toEqual(['action.fileUpload'])
    expect(zhKeys).toHaveLength(396)
    expect(enKeys).toHaveLength(392)
  })

  it('hold the 19 families with their sizes', () => {
    expect(familyCounts(zhKeys)).toEqual({
      common: 55,
      lock: 8,
      error: 4,
      permission: 2,
      setting: 30,
      size: 3,
      login: 31,
      captcha: 5,
      router: 5,
      analysis: 34,
      workplace: 20,
      form: 53,
      watermark: 1,
      table: 14,
      action: 20,
      dialog: 3,
      sys: 66,
      profile: 29,
      cropper: 12,
      'OAuth 2.0': 1,
    })
  })

  it('have no empty texts', () => {
    for (const [name, messages] of [['zh-CN', zhCN], ['en', en]] as const) {
      const empty = keysOf(messages).filter((key) => {
        const value = key.split('.').reduce<unknown>((node, part) => (node as Messages)?.[part], messages)
        return key !== 'OAuth 2.0' && value === ''
      })
      expect(empty, name).toEqual([])
    }
  })

  it.each([
    ['sys.api.errMsg500', '服务器错误,请联系管理员!', 'Server error, please contact the administrator!'],
    ['sys.api.errorMessage', '操作失败,系统异常!', 'The operation failed, the system is abnormal!'],
    [
      'sys.api.apiTimeoutMessage',
      '接口请求超时,请刷新页面重试!',
      'The interface request timed out, please refresh the page and try again!',
    ],
    ['sys.api.apiRequestFailed', '请求出错，请稍候重试', 'The interface request failed, please try again later!'],
    ['sys.api.timeoutMessage', '登录超时,请重新登录!', 'Login timed out, please log in again!'],
    ['common.confirmTitle', '系统提示', 'System Hint'],
    ['login.relogin', '重新登录', 'Sign in again'],
    ['router.home', '首页', 'Home'],
    ['router.login', '登录', 'Login'],
    ['common.profile', '个人中心', 'User Center'],
    ['permission.hasRole', '请设置角色权限标签值', 'Please set the role permission tag value'],
    ['permission.hasPermission', '请设置操作权限标签值', 'Please set the operation permission label value'],
    ['common.loginOut', '退出系统', 'Login out'],
    ['common.loginOutMessage', '是否退出本系统？', 'Exit the system?'],
    ['common.reminder', '温馨提示', 'Reminder'],
    ['common.ok', '确定', 'OK'],
    ['common.cancel', '取消', 'Cancel'],
  ])('say %s as the system does', async (key, zh, english) => {
    const lookup = (messages: Messages) =>
      key.split('.').reduce<unknown>((node, part) => (node as Messages)[part], messages)
    expect(lookup(zhCN)).toBe(zh)
    expect(lookup(en)).toBe(english)
  })

  it('count a file that does not exist as empty', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    await expect(loadLocaleMessages('fr')).resolves.toEqual({})
  })
})

describe('translation helper', () => {
  it('returns every text as it is before the languages are installed', () => {
    expect(t('router.home')).toBe('router.home')
    expect(t('')).toBe('')
  })

  it('translates keys, keeps plain texts and shows missing keys as themselves', async () => {
    await setupI18n(bareApp())
    expect(t('router.home')).toBe('首页')
    expect(t('自主训练')).toBe('自主训练')
    expect(t('no.such.key')).toBe('no.such.key')
    expect(t('')).toBe('')
    expect(useI18n('common').t('ok')).toBe('确定')
    expect(document.documentElement.lang).toBe('zh-CN')
    expect(useCache().wsCache.get(CacheKey.LANG)).toBe('zh-CN')
  })

  it('starts in the stored language; a key only zh-CN has shows as the key in en', async () => {
    useCache().wsCache.set(CacheKey.LANG, 'en')
    await setupI18n(bareApp())
    expect(t('sys.api.timeoutMessage')).toBe('Login timed out, please log in again!')
    expect(t('login.relogin')).toBe('Sign in again')
    expect(t('router.socialLogin')).toBe('router.socialLogin')
    expect(document.documentElement.lang).toBe('en')
    expect(useLocaleStore().currentLocale.elLocale.name).toBe('en')
  })

  it('falls back to zh-CN for a stored language it does not know', async () => {
    useCache().wsCache.set(CacheKey.LANG, 'fr')
    await setupI18n(bareApp())
    expect(useLocaleStore().currentLocale).toMatchObject({ lang: 'zh-CN' })
    expect(t('common.ok')).toBe('确定')
  })
})

describe('locale store and switching', () => {
  it('lists the two languages and stores the chosen one', async () => {
    await setupI18n(bareApp())
    const store = useLocaleStore()
    expect(store.localeMap).toEqual([
      { lang: 'zh-CN', name: '简体中文' },
      { lang: 'en', name: 'English' },
    ])
    await changeLocale('en')
    expect(store.currentLocale.lang).toBe('en')
    expect(store.currentLocale.elLocale.name).toBe('en')
    expect(useCache().wsCache.get(CacheKey.LANG)).toBe('en')
    expect(t('common.loginOut')).toBe('Login out')
    expect(document.documentElement.lang).toBe('en')
  })
})

import type { Language } from 'element-plus/es/locale'
import { defineStore } from 'pinia'

import { CacheKey, useCache } from '@/hooks/web/useCache'
import type { LocaleDropdownItem, LocaleType } from '@/locales/languages'
import { DEFAULT_LOCALE, elementLocales, isLocaleType, localeMap } from '@/locales/languages'

export interface CurrentLocale {
  lang: LocaleType
  elLocale: Language
}

interface LocaleState {
  currentLocale: CurrentLocale
  localeMap: readonly LocaleDropdownItem[]
}

/** The stored language, or the default when none (or something unknown) is stored. */
function storedLocale(): LocaleType {
  const stored = useCache().wsCache.get(CacheKey.LANG)
  return isLocaleType(stored) ? stored : DEFAULT_LOCALE
}

export const useLocaleStore = defineStore('locales', {
  state: (): LocaleState => {
    const lang = storedLocale()
    return { currentLocale: { lang, elLocale: elementLocales[lang] }, localeMap }
  },
  getters: {
    getCurrentLocale: (state): CurrentLocale => state.currentLocale,
    getLocaleMap: (state): readonly LocaleDropdownItem[] => state.localeMap,
  },
  actions: {
    setCurrentLocale(localeInfo: { lang: LocaleType }): void {
      this.currentLocale.lang = localeInfo.lang
      this.currentLocale.elLocale = elementLocales[localeInfo.lang]
      useCache().wsCache.set(CacheKey.LANG, localeInfo.lang)
    },
  },
})

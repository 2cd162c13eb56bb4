import type { LocaleType } from '@/locales/languages'
import { loadLocaleMessages, setHtmlPageLang } from '@/locales/languages'
import { getI18nInstance } from '@/locales/instance'
import { useLocaleStore } from '@/store/modules/locales'

/**
 * Switches the language: stores it, loads and installs its messages and makes it current. The
 * switcher reloads the window afterwards, so every text (routes, stores) starts in it afresh.
 */
export async function changeLocale(lang: LocaleType): Promise<void> {
  useLocaleStore().setCurrentLocale({ lang })
  const messages = await loadLocaleMessages(lang)
  const i18n = getI18nInstance()
  if (i18n) {
    i18n.global.setLocaleMessage(lang, messages)
    ;(i18n.global.locale as unknown as { value: string }).value = lang
  }
  setHtmlPageLang(lang)
}

export function useLocale(): { changeLocale: typeof changeLocale } {
  return { changeLocale }
}

import type { Pinia } from 'pinia'
import type { App } from 'vue'
import { createI18n } from 'vue-i18n'

import { useLocaleStore } from '@/store/modules/locales'

import type { AppI18n } from './instance'
import { setI18nInstance } from './instance'
import { loadLocaleMessages, setHtmlPageLang } from './languages'

/**
 * Loads the current language's messages and installs the translator. Only that language is
 * loaded; switching languages reloads the window, which starts again here.
 *
 * The locale store is read before the store container is installed on the app, so it is given the
 * container explicitly.
 */
export async function setupI18n(app: App, pinia?: Pinia): Promise<AppI18n> {
  const localeStore = useLocaleStore(pinia)
  const { lang } = localeStore.getCurrentLocale
  const messages = await loadLocaleMessages(lang)
  setHtmlPageLang(lang)
  localeStore.setCurrentLocale({ lang })
  const i18n = createI18n({
    legacy: false,
    locale: lang,
    fallbackLocale: lang,
    messages: { [lang]: messages },
    silentTranslationWarn: true,
    missingWarn: false,
    silentFallbackWarn: true,
    fallbackWarn: false,
  }) as unknown as AppI18n
  app.use(i18n)
  setI18nInstance(i18n)
  return i18n
}

import type { Language } from 'element-plus/es/locale'
import elEn from 'element-plus/es/locale/lang/en'
import elZhCn from 'element-plus/es/locale/lang/zh-cn'

export type LocaleType = 'zh-CN' | 'en'

export const DEFAULT_LOCALE: LocaleType = 'zh-CN'

export interface LocaleDropdownItem {
  lang: LocaleType
  name: string
}

/** The languages offered by the switcher, in its order. */
export const localeMap: readonly LocaleDropdownItem[] = [
  { lang: 'zh-CN', name: '简体中文' },
  { lang: 'en', name: 'English' },
]

export const elementLocales: Readonly<Record<LocaleType, Language>> = {
  'zh-CN': elZhCn,
  en: elEn,
}

export function isLocaleType(value: unknown): value is LocaleType {
  return localeMap.some((item) => item.lang === value)
}

/** Nested message records; the leaves are the texts. */
export interface LocaleMessages {
  [key: string]: string | LocaleMessages
}

// Each language's messages are a chunk of their own, fetched only when that language is used.
const messageLoaders: Record<string, () => Promise<{ default: LocaleMessages }>> =
  import.meta.glob<{ default: LocaleMessages }>('./lang/*.ts')

/**
 * The messages of one language. A file that is missing or fails to load counts as empty, so keys
 * then show as themselves.
 */
export async function loadLocaleMessages(lang: string): Promise<LocaleMessages> {
  const load = messageLoaders[`./lang/${lang}.ts`]
  if (!load) {
    console.error(`[语言] 找不到语言文件: ${lang}`)
    return {}
  }
  try {
    return (await load()).default ?? {}
  } catch (error) {
    console.error(`[语言] 语言文件加载失败: ${lang}`, error)
    return {}
  }
}

/** Puts the language on the page, for the browser's fonts, hyphenation and assistive tools. */
export function setHtmlPageLang(lang: string): void {
  document.documentElement.setAttribute('lang', lang)
}

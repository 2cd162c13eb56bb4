import { getI18nInstance } from '@/locales/instance'

export type TranslateParams = Record<string, unknown> | unknown[]

/**
 * Translates a message key. Before the languages are installed every text comes back as it is;
 * afterwards only texts that look like keys (they contain ".") are looked up, so plain titles and
 * server messages pass through untouched. A missing key shows the key itself.
 */
export function t(key: string, params?: TranslateParams): string {
  if (!key) return ''
  const i18n = getI18nInstance()
  if (!i18n || !key.includes('.')) return key
  const global = i18n.global
  return params === undefined ? global.t(key) : global.t(key, params as Record<string, unknown>)
}

/** Component-side access to the same translator; `namespace` prefixes every key given to `t`. */
export function useI18n(namespace?: string): { t: typeof t } {
  if (!namespace) return { t }
  return {
    t: (key: string, params?: TranslateParams) => t(key ? `${namespace}.${key}` : '', params),
  }
}

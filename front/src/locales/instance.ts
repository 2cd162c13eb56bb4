import type { I18n } from 'vue-i18n'

/** The installed translator, shared by components and by code that runs outside them. */
export type AppI18n = I18n<Record<string, unknown>, Record<string, never>, Record<string, never>, string, false>

let installed: AppI18n | undefined

export function setI18nInstance(instance: AppI18n | undefined): void {
  installed = instance
}

export function getI18nInstance(): AppI18n | undefined {
  return installed
}

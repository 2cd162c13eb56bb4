// The boot of one window. Every window (the main window `login` and each window opened later)
// loads the same page and runs these steps in this order.

import type { App } from 'vue'
import { createApp } from 'vue'

import App_ from '@/App.vue'
import { setupPermissionDirectives } from '@/directives/permission'
import { getCurrentWindow } from '@/host'
import { setupI18n } from '@/locales/setupI18n'
import { installGuards } from '@/permission'
import { setupDompurify } from '@/plugins/dompurify'
import router, { setupRouter } from '@/router'
import { setupStore, store } from '@/store'
import { useUserStore } from '@/store/modules/user'
import { keyboardDisabler } from '@/utils/keyboardDisabler'
import { WindowManager } from '@/utils/windowManager'

import { printBanner } from './banner'
import { setupElementPlus } from './elementPlus'
import { LazyIcon } from './iconComponent'
import { awaitFirstNavigation, MAIN_WINDOW_LABEL, MAIN_WINDOW_SERVER_WAIT_MS, startAtSignIn } from './mainWindow'
import { mountedFocus } from './mountedFocus'
import { prefetchSignInPage } from './signInPage'

export interface BootOptions {
  /** Where the root component mounts; the page's element "app" by default. */
  mountTarget?: string | Element
  /** How long the main window waits for the server (first navigation, sign-out). */
  serverWaitMs?: number
}

/** Step 1, while the main script loads: the lockdown switch and the user store. */
export function prepareBoot(): void {
  keyboardDisabler.enable()
  useUserStore(store)
}

export async function bootApp(options: BootOptions = {}): Promise<App> {
  const serverWaitMs = options.serverWaitMs ?? MAIN_WINDOW_SERVER_WAIT_MS
  const { label } = getCurrentWindow()
  const app = createApp(App_)
  // The language's request goes out first; the main window, which always ends at sign-in, then
  // fetches that page alongside the language and the first navigation rather than after them.
  const i18nInstalled = setupI18n(app, store)
  if (label === MAIN_WINDOW_LABEL) prefetchSignInPage()
  await i18nInstalled
  setupStore(app)
  app.component('Icon', LazyIcon)
  setupElementPlus(app)
  installGuards(router)
  setupRouter(app)
  setupPermissionDirectives(app)
  app.directive('mountedFocus', mountedFocus)

  await awaitFirstNavigation(router, label, serverWaitMs)
  if (label === MAIN_WINDOW_LABEL) await startAtSignIn(router, serverWaitMs)

  await WindowManager.ensureNotOnTopInDev()
  console.info('开发模式：已禁用窗口置顶')
  setupDompurify(app)
  app.mount(options.mountTarget ?? '#app')
  keyboardDisabler.enable()
  printBanner()
  return app
}

import { createPinia } from 'pinia'
import piniaPluginPersistedstate from 'pinia-plugin-persistedstate'
import type { App } from 'vue'

/** The window's one store container; stores that ask for it are persisted. */
export const store = createPinia()
store.use(piniaPluginPersistedstate)

export function setupStore(app: App): void {
  app.use(store)
}

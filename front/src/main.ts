import { createPinia } from 'pinia'
import { createApp } from 'vue'

import App from './App.vue'
import router from './router'
import './styles/index.css'

async function boot(): Promise<void> {
  const app = createApp(App)
  app.use(createPinia())
  app.use(router)
  // Mount only once the first route is resolved, so the placeholder stays until a page can show.
  await router.isReady()
  app.mount('#app')
}

boot().catch((error: unknown) => {
  console.error('[boot] the front end failed to start:', error)
})

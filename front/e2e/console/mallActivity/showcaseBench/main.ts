// A test page that mounts the activity showcase fields with the client core's language files,
// stores and HTTP client, built by Vite like the front end itself (one page of e2e/testBuild.vite.config.ts).
import { createApp } from 'vue'

import { setupElementPlus } from '@/boot/elementPlus'
import { setupI18n } from '@/locales/setupI18n'
import { setupStore, store } from '@/store'
import '@/styles/index.css'

import ShowcaseBench from './ShowcaseBench.vue'

const app = createApp(ShowcaseBench)
await setupI18n(app, store)
setupStore(app)
setupElementPlus(app)
app.mount('#app')

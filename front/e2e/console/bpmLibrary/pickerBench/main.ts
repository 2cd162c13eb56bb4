// A test page that mounts the user and department pickers with the client core's language files,
// stores and HTTP client, built by Vite like the front end itself (one page of e2e/testBuild.vite.config.ts).
import { createApp } from 'vue'

import { setupElementPlus } from '@/boot/elementPlus'
import { setupI18n } from '@/locales/setupI18n'
import { setupStore, store } from '@/store'
import '@/styles/index.css'

import PickerBench from './PickerBench.vue'

const app = createApp(PickerBench)
await setupI18n(app, store)
setupStore(app)
setupElementPlus(app)
app.mount('#app')

// A test page that mounts the storefront page designer against the exam room, with the client
// core's language files, stores, HTTP client and sanitiser (no menu reaches it).
import { createApp } from 'vue'

import { setupElementPlus } from '@/boot/elementPlus'
import { setupI18n } from '@/locales/setupI18n'
import { setupDompurify } from '@/plugins/dompurify'
import { setupStore, store } from '@/store'
import '@/styles/index.css'

import DiyDesignerBench from './DiyDesignerBench.vue'

const app = createApp(DiyDesignerBench)
await setupI18n(app, store)
setupStore(app)
setupElementPlus(app)
setupDompurify(app)
app.mount('#app')
